// Connects the program settings dialog, the version-check window and the start wizard
// to the main window: registers the three windows (the main window's settings and
// wizard commands load them from there) and connects the update command and the two
// reset commands.

#pragma once

namespace qz {

class QF_Core;

namespace platform {
class HttpClient;
}

// The version check asks through the real HTTP client, made here and kept with the
// main window.
void connect_settings_windows(QF_Core& core);
// The same with the HTTP client given (it must outlive the main window's use of it).
void connect_settings_windows(QF_Core& core, platform::HttpClient& http);

}  // namespace qz
