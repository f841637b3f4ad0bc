package qzgames.plugin;

import java.util.Arrays;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import qzgames.GameModule;

/**
 * A voice room with one user in it, who is taken into a game. It prints what it hears, and then what is on screen.
 *
 * <p>Arguments: data folder, game, token of user 1001, number of frames to give up after, and "Name=value" settings.
 */
public final class StandInApp {
    private static final Pattern ENVELOPE =
            Pattern.compile("\"id\":\\s*(\\d+),\\s*(\"type\":\\s*\"req\",\\s*)?\"name\":\\s*\"(\\w+)\"");
    private static final String ROOM = """
            {"roomId": 7, "roomName": "Java \uD83C\uDFB2", "hotNum": 1, "displayMessage": true, "userList": [
              {"userId": 1001, "nickName": "Duke", "seatPos": 0, "sex": 1, "headAvatar": "", "micStatus": 0,
               "isLock": false, "isForbidden": false, "ring": "", "frame": ""}]}""";

    private final GameModule module;
    private final String game;
    private final String token;
    /** A real plug-in answers from its own thread too. */
    private final ExecutorService platformThread = Executors.newSingleThreadExecutor();
    private boolean inRoom;

    private StandInApp(GameModule module, String game, String token) {
        this.module = module;
        this.game = game;
        this.token = token;
    }

    public static void main(String[] arguments) throws Exception {
        String[] settings = Arrays.copyOfRange(arguments, 4, arguments.length);
        try (GameModule module = new GameModule(0, 750, 1334, arguments[0], null, settings)) {
            new StandInApp(module, arguments[1], arguments[2]).run(Integer.parseInt(arguments[3]));
        }
    }

    private void run(int frames) throws InterruptedException {
        VexaUtils.listener = this::hear;
        deliver("{\"name\": \"SyncSwitchScene\", \"data\": {\"gameName\": \"%s\", \"app\": \"qazzo\"}}".formatted(game));

        // Game time crawls, so that no time-out of the module can beat a loaded machine.
        for (int frame = 0; frame < frames && !inRoom; frame++) {
            module.frame(0.0001);
            Thread.sleep(5);
        }
        module.frame(0.0001);
        module.inspect("{\"do\": \"window-commands\"}");
        System.out.println("tree " + module.inspect("{\"do\": \"tree\"}"));
        try {
            module.inspect("{\"do\": \"\uD83C\uDFB2\"}");
        } catch (IllegalArgumentException refusal) {
            System.out.println("emoji " + refusal.getMessage().contains("\uD83C\uDFB2"));
        }

        System.out.println("frames per second " + module.framesPerSecond());
        module.quit();
        VexaUtils.listener = text -> {};
        platformThread.shutdown();
    }

    private void hear(String text) {
        Matcher envelope = ENVELOPE.matcher(text);
        if (!envelope.find()) {
            throw new IllegalArgumentException("Not an envelope: " + text);
        }
        String name = envelope.group(3);
        System.out.println("heard " + name);
        inRoom |= name.equals("SendEnterRoomSuccess");
        if (envelope.group(2) != null) {
            String reply = "{\"id\": %s, \"type\": \"res\", \"name\": \"%s\", \"data\": %s}"
                    .formatted(envelope.group(1), name, answer(name));
            platformThread.execute(() -> deliver(reply));
        }
    }

    private String answer(String request) {
        return switch (request) {
            case "GetBaseInfo" -> """
                    {"gameName": "%s", "userId": 1001, "roomId": 7, "roomName": "Java \uD83C\uDFB2", "token": "%s",
                     "lan": "en", "direction": "ltr", "multiple": 1, "env": "0", "app": "qazzo", "appVersion": "1.6.2",
                     "apiVersion": "1.6.2.1"}""".formatted(game, token);
            case "GetRoomInfo" -> ROOM;
            case "GetUserInfo" -> "{\"userId\": 1001, \"diamond\": 10, \"goldBean\": 500}";
            default -> "{\"errcode\": 0}";
        };
    }

    private void deliver(String text) {
        module.deliver("VexaMessageManager", "onFlutterMessage", text);
    }
}
