// SPDX-License-Identifier: GPL-3.0-or-later
// rasenchronist-cli: the command-line calls without Qt, quick to start. A
// PDF export is handed to the window program beside it.

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <iostream>

#include "cli/Cli.h"

namespace {

// The window program in the folder of this one.
std::filesystem::path WindowProgram() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return self.parent_path() / "rasenchronist";
}

std::optional<int> RunWindowProgram(const std::vector<std::string>& args) {
    const std::filesystem::path program = WindowProgram();
    if (program.empty() || ::access(program.c_str(), X_OK) != 0) return std::nullopt;
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::cout.flush();
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        // Killed with its caller, so no PDF appears after the caller is gone;
        // a caller that died before this line is seen by the parent check.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) ::_exit(1);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return std::nullopt;
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
    return WEXITSTATUS(status);
}

}  // namespace

int main(int argc, char** argv) {
    rzk::cli::CallContext context;
    context.window = false;
    context.program = "rasenchronist-cli";
    context.handOverPdf = RunWindowProgram;
    if (const std::optional<int> status = rzk::cli::RunCli(argc, argv, context)) return *status;
    std::cerr << "rasenchronist-cli kennt nur die Aufrufe ohne Fenster; das Fenster öffnet "
                 "rasenchronist.\n\n"
              << rzk::cli::UsageText(context);
    return rzk::cli::kExitUsage;
}
