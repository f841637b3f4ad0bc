#pragma once

/// Takes the host's six pushes. The order to switch games loads the game's scene; the others become `FlutterEvent`s.
namespace Flutter::FlutterToVexaManager
{

/// Registers the handlers. Each new channel calls this.
void OnMsg();
void OffMsg();

void Init();
/// Also forgets `FlutterData`.
void Dispose();

} // namespace Flutter::FlutterToVexaManager
