package qzgames.plugin;

import java.util.function.Consumer;

/** The plug-in's class that the module calls. */
public final class VexaUtils {
    static Consumer<String> listener = text -> {};

    private VexaUtils() {}

    public static void onVexaMessage(String text) {
        listener.accept(text);
    }

    public static void onVexaSceneLoaded(String name, int buildIndex, boolean loaded, boolean valid) {
        System.out.println("scene " + name + " " + buildIndex + " " + loaded + " " + valid);
    }
}
