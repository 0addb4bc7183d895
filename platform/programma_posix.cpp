// The system's program launcher on POSIX: starts a program with posix_spawn and collects its exit.
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <thread>

#include "base/tekst.h"
#include "programma.h"

extern char** environ;

namespace qz::platform {
namespace {

class PosixLauncher : public ProgramLauncher {
  public:
    bool start(const std::string& program_path, const std::vector<std::string>& arguments,
               const std::string& working_folder, Reden* error) override {
        const std::string program = os_name(program_path);
        std::vector<std::string> args;
        args.reserve(arguments.size() + 1);
        args.push_back(program);
        for (const auto& a : arguments) args.push_back(os_name(a));
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string folder = os_name(working_folder);
        if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

        pid_t pid = 0;
        const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            if (error) *error = Reden().systeem(rc);
            return false;
        }
        // The program runs on its own; collect its exit status so that it leaves no zombie.
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
        return true;
    }
};

}  // namespace

ProgramLauncher& system_launcher() {
    static PosixLauncher launcher;
    return launcher;
}

}  // namespace qz::platform
