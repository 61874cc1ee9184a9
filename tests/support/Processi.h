// Child processes of a test, each waited for with a time limit: a step that hangs fails the test
// naming the step, instead of holding the whole run until the runner's own limit.
#pragma once

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace vilmor::prova {

// Waits at most `secondi` for the child `pid` (a process group of its own when `gruppo`): its wait
// status. Past the limit it is killed, the test fails naming `passo`, and -1 comes back.
inline int AttendiFiglio(pid_t pid, int secondi, const std::string& passo, bool gruppo = false) {
    if (pid <= 0) {
        ADD_FAILURE() << passo << ": il processo non è partito";
        return -1;
    }
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(secondi);
    int stato = 0;
    for (;;) {
        const pid_t r = ::waitpid(pid, &stato, WNOHANG);
        if (r == pid) return stato;
        if (r < 0 && errno != EINTR) {
            ADD_FAILURE() << passo << ": waitpid non riesce (errno " << errno << ")";
            return -1;
        }
        if (std::chrono::steady_clock::now() >= limite) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (gruppo) ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, &stato, 0) < 0 && errno == EINTR) {
    }
    ADD_FAILURE() << passo << ": non finito in " << secondi << " s";
    return -1;
}

// Reads one byte a child sends on `fd`, waiting at most `secondi` for it: the byte, or -1 when the
// pipe closed or the time ran out (then the test fails naming `passo`).
inline int LeggiByte(int fd, int secondi, const std::string& passo) {
    pollfd p{fd, POLLIN, 0};
    int r;
    while ((r = ::poll(&p, 1, secondi * 1000)) < 0 && errno == EINTR) {
    }
    if (r == 0) {
        ADD_FAILURE() << passo << ": nessun segnale in " << secondi << " s";
        return -1;
    }
    unsigned char c = 0;
    return r > 0 && ::read(fd, &c, 1) == 1 ? c : -1;
}

// True when the wait status is a normal end with exit status `codice`.
inline bool FinitoCon(int stato, int codice) { return stato >= 0 && WIFEXITED(stato) && WEXITSTATUS(stato) == codice; }

// Runs `prova` in a child process, waited for at most `secondi` (killed past them, the test
// failing naming `passo`): the child's wait status. The child reports its own failures and ends
// with 1 when its checks failed, 0 otherwise (or with the status `prova` gives `_exit` itself).
inline int ProvaInUnFiglio(int secondi, const std::string& passo, const std::function<void()>& prova) {
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        // Only the child's own failures: those the test had before the fork are reported already.
        const ::testing::TestResult& esito = *::testing::UnitTest::GetInstance()->current_test_info()->result();
        const int prima = esito.total_part_count();
        prova();
        bool fallito = false;
        for (int i = prima; i < esito.total_part_count(); ++i) fallito = fallito || esito.GetTestPartResult(i).failed();
        std::fflush(nullptr);
        ::_exit(fallito ? 1 : 0);
    }
    return AttendiFiglio(figlio, secondi, passo);
}

// The variable that tells a test binary it was started again for one test alone.
inline constexpr const char* VariabileProcessoNuovo = "VILMOR_PROVA_IN_PROCESSO_NUOVO";

// The full name of the test running ("Suite.Nome").
inline std::string NomeProva() {
    const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
    return t ? std::string(t->test_suite_name()) + "." + t->name() : std::string();
}

// Whether this process is the one ProvaInUnProcessoNuovo started for the running test.
inline bool InProcessoNuovo() {
    const char* v = std::getenv(VariabileProcessoNuovo);
    return v && v == NomeProva();
}

// Runs the running test again, alone, in a new process of this test binary, where it finds
// InProcessoNuovo() true: nothing the tests before it did in this process is there. Waited for at
// most `secondi` (killed past them, the test failing naming `passo`): its wait status; the new
// process reports its own failures and ends with 0 when the test passed.
inline int ProvaInUnProcessoNuovo(int secondi, const std::string& passo) {
    const std::string nome = NomeProva();
    const std::string filtro = "--gtest_filter=" + nome, variabile = std::string(VariabileProcessoNuovo) + "=" + nome;
    // Made before the fork: the child only execs.
    std::vector<char*> ambiente;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, VariabileProcessoNuovo, std::strlen(VariabileProcessoNuovo)) != 0) ambiente.push_back(*e);
    ambiente.push_back(const_cast<char*>(variabile.c_str()));
    ambiente.push_back(nullptr);
    char* argomenti[] = {const_cast<char*>("/proc/self/exe"), const_cast<char*>(filtro.c_str()), nullptr};
    std::fflush(nullptr);
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::execve("/proc/self/exe", argomenti, ambiente.data());
        ::_exit(127);
    }
    return AttendiFiglio(figlio, secondi, passo);
}

// Runs a shell command line in a process group of its own, waited for at most `secondi` (the whole
// group is killed past it, and the test fails naming `passo`): its exit status, -1 when it did
// not end by itself.
inline int EseguiComando(const std::string& comando, int secondi, const std::string& passo) {
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setpgid(0, 0);
        ::execl("/bin/sh", "sh", "-c", comando.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid > 0) ::setpgid(pid, pid);  // also from here: no race with the kill of the group
    const int stato = AttendiFiglio(pid, secondi, passo, true);
    return stato >= 0 && WIFEXITED(stato) ? WEXITSTATUS(stato) : -1;
}

}  // namespace vilmor::prova
