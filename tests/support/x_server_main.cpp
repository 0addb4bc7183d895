// The main of the test programs that must see what a user sees on a real X server: each run
// starts a private Xvfb (1366x768, 24 bits, or the screen the program is built with as
// QZ_X_SCREEN; no network) on a display number it chooses itself, points DISPLAY and Qt's
// xcb platform at it, runs the tests and ends the server.
// The server ends with the test program however that ends (a failed assertion aborts it),
// and it holds none of the program's descriptors, so the test runner reading the program's
// output never waits on a server left behind. Listing the tests (the discovery) starts no
// server. Without Xvfb the run fails and says so.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#ifndef QZ_X_SCREEN
#define QZ_X_SCREEN "1366x768x24"
#endif

namespace {

pid_t server = -1;

// Starts Xvfb with -displayfd and returns the display it took ("" when it did not start).
std::string start_x_server() {
    int pijp[2];
    if (pipe(pijp) != 0) return {};
    const std::string fd = std::to_string(pijp[1]);
    const char* argv[] = {"Xvfb",      "-displayfd", fd.c_str(), "-screen",  "0",
                          QZ_X_SCREEN, "-nolisten",  "tcp",      "-noreset", nullptr};
    const pid_t ouder = getpid();
    server = fork();
    if (server == 0) {
        // The child: the server dies with the test program, and keeps only the pipe it
        // writes its display number to; its output goes nowhere.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != ouder) _exit(127);
        const int leeg = open("/dev/null", O_RDWR);
        dup2(leeg, 0);
        dup2(leeg, 1);
        dup2(leeg, 2);
        const long grens = sysconf(_SC_OPEN_MAX);
        for (int d = 3; d < (grens > 0 && grens < 65536 ? grens : 65536); ++d)
            if (d != pijp[1]) close(d);
        execvp("Xvfb", const_cast<char**>(argv));
        _exit(127);
    }
    close(pijp[1]);
    if (server < 0) {
        close(pijp[0]);
        server = -1;
        return {};
    }
    std::string nummer;
    pollfd p{pijp[0], POLLIN, 0};
    char c;
    // The server writes its display number and a newline once it takes connections; on a
    // machine busy with other work that may take a while (a minute at most).
    while (poll(&p, 1, 60000) > 0 && read(pijp[0], &c, 1) == 1 && c != '\n') nummer += c;
    close(pijp[0]);
    if (nummer.empty()) return {};
    return ":" + nummer;
}

void stop_x_server() {
    if (server <= 0) return;
    kill(server, SIGTERM);
    int status = 0;
    waitpid(server, &status, 0);
    server = -1;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    const std::string display = start_x_server();
    if (display.empty()) {
        std::cerr << "No X server: Xvfb did not start (scripts/setup.sh installs it, package xvfb)\n";
        stop_x_server();
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    const int uitkomst = RUN_ALL_TESTS();
    stop_x_server();
    return uitkomst;
}
