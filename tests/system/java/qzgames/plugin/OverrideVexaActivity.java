package qzgames.plugin;

/** Stands in for the host's activity, which takes the window commands. */
public final class OverrideVexaActivity {
    public static OverrideVexaActivity instance = new OverrideVexaActivity();

    public void showMainActivity() {
        System.out.println("window show");
    }

    public void unloadPlayer() {
        throw new IllegalStateException("this activity cannot unload");
    }

    public void quitPlayer() {
        System.out.println("window quit");
    }
}
