package qzgames;

/**
 * QZ Games for a Java host. Use it on the thread that created it; only {@link #deliver} may be called from others.
 * The module answers through the plug-in classes that the settings JavaUtilsClass and JavaActivityClass name.
 */
public final class GameModule implements AutoCloseable {
    // In the order of their namesakes in qzgames.h.
    public enum PointerPhase { DOWN, MOVE, UP, CANCEL }
    public enum Key { BACKSPACE, ENTER }
    public enum Reachability { NONE, CARRIER, LOCAL }

    static {
        System.loadLibrary("qzgames");
    }

    /** 0 once closed, when every call does nothing. */
    private long handle;

    /**
     * @param window     the platform's handle of the window to draw in, or 0 to run unseen and unheard
     * @param contentDir null for the content that was installed with the library
     * @param settings   "Name=value" overrides of settings.conf
     */
    public GameModule(long window, int width, int height, String dataDir, String contentDir, String... settings) {
        handle = create(window, width, height, dataDir, contentDir, settings.clone());
        if (handle == 0) {
            throw new IllegalStateException(lastError());
        }
    }

    /** Moves time on, runs one frame and shows it. False once the module has quit. */
    public boolean frame(double seconds) { return frame(handle, seconds); }

    /** The rate at which the module would like {@link #frame} to be called. */
    public int framesPerSecond() { return framesPerSecond(handle); }

    /**
     * Calls a method of a named object with the text, on the next frame, or sooner inside a {@link #setPaused}(false)
     * or a {@link #quit} that comes first: the callbacks may therefore run inside those two calls.
     */
    public synchronized void deliver(String object, String method, String text) { deliver(handle, object, method, text); }

    /** Pixels from the bottom left. */
    public void pointer(PointerPhase phase, float x, float y) { pointer(handle, phase.ordinal(), x, y); }
    public void type(String text) { type(handle, text); }
    public void key(Key key) { key(handle, key.ordinal()); }
    public boolean wantsKeyboard() { return wantsKeyboard(handle); }

    public void resize(int width, int height) { resize(handle, width, height); }
    public void setPaused(boolean paused) { setPaused(handle, paused); }
    public void setFocused(boolean focused) { setFocused(handle, focused); }
    public void setReachability(Reachability reachability) { setReachability(handle, reachability.ordinal()); }
    public void lowMemory() { lowMemory(handle); }

    /** The app is quitting: the running game says its goodbyes. Only {@link #close} has an effect afterwards. */
    public void quit() { quit(handle); }

    /** For tools and tests: JSON in, JSON out. */
    public String inspect(String request) {
        String answer = inspect(handle, request);
        if (answer == null) {
            throw new IllegalArgumentException(lastError());
        }
        return answer;
    }

    /** Lets the running game say its goodbyes, then frees the module. */
    @Override
    public void close() {
        long closing;
        synchronized (this) {
            closing = handle;
            handle = 0;
        }
        destroy(closing);
    }

    private static native long create(long window, int width, int height, String data, String content, String[] settings);
    private static native void destroy(long handle);
    private static native String lastError();
    private static native boolean frame(long handle, double seconds);
    private static native int framesPerSecond(long handle);
    private static native void deliver(long handle, String object, String method, String text);
    private static native void pointer(long handle, int phase, float x, float y);
    private static native void type(long handle, String text);
    private static native void key(long handle, int key);
    private static native boolean wantsKeyboard(long handle);
    private static native void resize(long handle, int width, int height);
    private static native void setPaused(long handle, boolean paused);
    private static native void setFocused(long handle, boolean focused);
    private static native void setReachability(long handle, int reachability);
    private static native void lowMemory(long handle);
    private static native void quit(long handle);
    private static native String inspect(long handle, String request);
}
