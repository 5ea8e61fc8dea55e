#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

namespace tz::teste {

// Runs `corpo` in a child process and returns its exit code (-1 when it did not exit by
// itself). For what a test cannot undo in its own process: a file size limit, another user.
// The child reports its failures on standard error and by a code other than 0.
inline int EmFilho(const std::function<int()>& corpo) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) _exit(corpo());
    int estado = 0;
    if (pid < 0 || waitpid(pid, &estado, 0) != pid) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

// In a child: files grow to at most `bytes`; a write past that fails with EFBIG instead of
// ending the process, as a full disc fails it.
inline void LimitaTamanhoArquivos(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{bytes, bytes};
    setrlimit(RLIMIT_FSIZE, &limite);
}

// In a child run as root: becomes an ordinary user, so that a folder's permissions hold.
inline bool DeixaDeSerRoot() {
    if (geteuid() != 0) return true;
    return setgid(65534) == 0 && setuid(65534) == 0;
}

}  // namespace tz::teste
