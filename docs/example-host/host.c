// The smallest host: it orders Ludo and prints what the module says, up to its first question.

#include <qzgames.h>

#include <stdio.h>
#include <string.h>

// `user` is the address of `asked` in `main`. The callback only sets the flag, because it may not
// end the module from inside a call.
static void OnMessage(void* user, const char* text)
{
    puts(text);
    if (strstr(text, "\"GetBaseInfo\""))
        *(bool*)user = true;
}

int main(int count, char** arguments)
{
    bool asked = false;
    const QzConfig config = {
        .surface = QZ_SURFACE_NONE,
        .data_dir = count > 1 ? arguments[1] : "data",
        .callbacks = {.user = &asked, .message = OnMessage},
    };
    QzModule* module = qz_create(&config);
    if (!module)
    {
        fprintf(stderr, "%s\n", qz_last_error());
        return 1;
    }

    // This only queues the order; the first `qz_frame` below carries it out.
    qz_deliver(module, "VexaMessageManager", "onFlutterMessage",
               "{\"name\": \"SyncSwitchScene\", \"data\": {\"gameName\": \"ludo\", \"app\": \"qazzo\"}}");
    // Gives the module at most 60 frames, one second of its time, to ask.
    for (int frame = 0; frame < 60 && !asked; ++frame)
        qz_frame(module, 1.0 / 60);

    qz_destroy(module);
    return asked ? 0 : 1;
}
