/*
 * Starts the built program as a child process, waits for it and turns the way it ended into a test
 * result. Run builds the command line, sends the child's output to a file and keeps that text for
 * output(). The child gets this process's environment, so a ScopedEnvironment alive during Run
 * reaches it.
 */
#include "tests/support/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>

#include "tests/support/headless_world.h"

extern char** environ;

namespace test_support {

ScopedEnvironment::ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    // Copied before setenv, which may invalidate the pointer from getenv. An unset variable leaves
    // previous_ empty, unlike one set to "", so the destructor removes the first and restores the
    // second.
    if (const char* old = std::getenv(name)) previous_ = old;
    setenv(name, value.c_str(), 1);
}

ScopedEnvironment::~ScopedEnvironment() {
    if (previous_) {
        setenv(name_.c_str(), previous_->c_str(), 1);
    } else {
        unsetenv(name_.c_str());
    }
}

ProgramRun::ProgramRun() : data_(folder_ / "data") {
    std::filesystem::create_directories(data_);
}

::testing::AssertionResult ProgramRun::Run(const std::vector<std::string>& flags,
                                           std::string_view script) {
    const std::filesystem::path program = SQUISH_PROGRAM;
    if (!std::filesystem::exists(program)) {
        return ::testing::AssertionFailure()
               << "the program " << program << " is not built (build the squishbox target)";
    }
    // A cross-built program runs under the emulator the build names (none on a native build).
    std::vector<std::string> words;
    if (const std::string emulator = SQUISH_PROGRAM_EMULATOR; !emulator.empty()) {
        words.push_back(emulator);
    }
    words.push_back(program.string());
    if (passDataFolder) words.insert(words.end(), {"--data-dir", data_.string()});
    if (!script.empty()) {
        const std::filesystem::path file = File("input.script");
        if (!WriteFile(file, script)) {
            return ::testing::AssertionFailure() << "could not write the script " << file;
        }
        words.insert(words.end(), {"--script", file.string()});
    }
    words.insert(words.end(), flags.begin(), flags.end());

    // These pointers lead into the strings of words, which must not change until the spawn. The
    // closing null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    // Both streams go to one file, in the order the program wrote them.
    const std::filesystem::path said = File("output.txt");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, said.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the open: duplicated earlier, standard error would go to the parent's old
    // standard output instead of the file.
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // No PATH search is made, so argv[0] has to be a path. The error comes back as the result, not
    // in errno.
    const int started = posix_spawn(&child, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (started != 0) {
        return ::testing::AssertionFailure()
               << "could not start " << program << ": " << std::strerror(started);
    }
    int status = 0;
    waitpid(child, &status, 0);
    output_ = ReadFile(said);

    std::string command;
    for (const std::string& word : words) command += (command.empty() ? "" : " ") + word;
    // The exit status means something only after WIFEXITED; a child killed by a signal has none.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << command << "\n  ";
    if (WIFEXITED(status)) {
        failure << "ended with status " << WEXITSTATUS(status);
    } else {
        failure << "was stopped by signal " << WTERMSIG(status);
    }
    return failure << "; it said:\n" << output_;
}

std::unique_ptr<engine::KeyValueStore> ProgramRun::OpenSave() const {
    return engine::KeyValueStore::OpenFile(data_ / kSaveFile);
}

}  // namespace test_support
