/*
 * Forks worker processes and shares text jobs among them over two pipes each, one for jobs and one
 * for answers. A child stays in serve until its jobs pipe closes, while the parent's run polls the
 * answer pipes and hands a worker its next job after taking its answer. A worker holds one job at
 * a time, so its job index alone tells which result an answer belongs to.
 */
#include "app/balance/WorkerPool.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace pw {
namespace {

// Answers and failures travel as one line each; a failure starts with this mark.
constexpr char kFailed = '!';

// A pipe may take only part of the text, so this goes on from what was sent until the rest is
// written, and a write interrupted by a signal is tried again.
void writeAll(int fd, const std::string& text) {
    std::size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = ::write(fd, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) throw std::runtime_error("a balance worker's pipe closed");
        sent += static_cast<std::size_t>(n);
    }
}

// A line break inside the text would read as a second job or answer and put the two sides out of
// step, so it becomes a space.
std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

WorkerPool::WorkerPool(int processes, Work work) {
    // A worker that stops shows as a closed pipe, not as a signal that ends the run.
    std::signal(SIGPIPE, SIG_IGN);
    // Buffered output is written out before the fork, or each child would start with its own copy
    // of it.
    std::fflush(nullptr);
    for (int i = 0; i < processes; ++i) {
        int down[2], up[2];
        if (::pipe(down) != 0 || ::pipe(up) != 0) {
            // A constructor that throws gets no destructor call, so the workers already started
            // are ended here.
            stop();
            throw std::runtime_error("cannot make the pipes of a balance worker");
        }
        pid_t pid = ::fork();
        if (pid < 0) {
            stop();
            throw std::runtime_error("cannot start a balance worker");
        }
        if (pid == 0) {
            ::close(down[1]);
            ::close(up[0]);
            // The child inherits the parent's ends of the earlier workers' pipes. Left open here,
            // they would keep an earlier worker from seeing its jobs pipe close while this child
            // lives.
            for (const Worker& w : workers_) {
                ::close(w.jobs);
                ::close(w.answers);
            }
            serve(down[0], up[1], work);
        }
        ::close(down[0]);
        ::close(up[1]);
        workers_.push_back({pid, down[1], up[0], "", -1});
    }
}

WorkerPool::~WorkerPool() {
    stop();
}

void WorkerPool::stop() {
    // The pipes close before the first wait, because the closed jobs pipe is what ends an idle
    // worker. A busy one finishes its job first, and waitpid waits for that.
    for (Worker& w : workers_) {
        if (w.jobs >= 0) ::close(w.jobs);
        if (w.answers >= 0) ::close(w.answers);
    }
    for (Worker& w : workers_) {
        if (w.pid > 0) ::waitpid(w.pid, nullptr, 0);
    }
    workers_.clear();
}

// A worker's life: read a job, answer it, until its jobs pipe closes.
void WorkerPool::serve(int jobs, int answers, const Work& work) {
    FILE* in = ::fdopen(jobs, "r");
    char* line = nullptr;
    std::size_t capacity = 0;
    int status = 0;
    while (in) {
        ssize_t n = ::getline(&line, &capacity, in);
        if (n <= 0) break;
        std::string job(line, static_cast<std::size_t>(n));
        if (!job.empty() && job.back() == '\n') job.pop_back();
        std::string answer;
        try {
            answer = oneLine(work(job)) + "\n";
        } catch (const std::exception& e) {
            answer = kFailed + oneLine(e.what()) + "\n";
        }
        try {
            writeAll(answers, answer);
        } catch (const std::exception&) {
            status = 1;
            break;
        }
    }
    ::_exit(status);
}

std::vector<std::string> WorkerPool::run(const std::vector<std::string>& jobs,
                                         const std::function<void(std::size_t)>& answered) {
    // Answers are placed by job index, not by arrival: with two workers and three jobs, job 1 may
    // end first and its worker take job 2, yet the order stays 0, 1, 2.
    std::vector<std::string> out(jobs.size());
    std::size_t next = 0, done = 0;
    auto give = [&](Worker& w) {
        if (next >= jobs.size()) return;
        w.job = static_cast<std::ptrdiff_t>(next);
        writeAll(w.jobs, oneLine(jobs[next++]) + "\n");
    };
    for (Worker& w : workers_) give(w);
    std::vector<pollfd> polls;
    while (done < jobs.size()) {
        polls.clear();
        for (const Worker& w : workers_) polls.push_back({w.answers, POLLIN, 0});
        if (::poll(polls.data(), polls.size(), -1) < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("waiting for the balance workers failed");
        }
        for (std::size_t i = 0; i < workers_.size(); ++i) {
            if (!(polls[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = workers_[i];
            char buffer[4096];
            ssize_t n = ::read(w.answers, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) throw std::runtime_error("a balance worker stopped during a job");
            w.pending.append(buffer, static_cast<std::size_t>(n));
            // A read can end in the middle of a line, so the piece after the last line break stays
            // in pending until the next read completes it.
            for (std::size_t end; (end = w.pending.find('\n')) != std::string::npos;) {
                std::string answer = w.pending.substr(0, end);
                w.pending.erase(0, end + 1);
                if (!answer.empty() && answer[0] == kFailed) {
                    throw std::runtime_error("a balance job failed (" + jobs[w.job] +
                                             "): " + answer.substr(1));
                }
                out[static_cast<std::size_t>(w.job)] = std::move(answer);
                w.job = -1;
                answered(++done);
                give(w);
            }
        }
    }
    return out;
}

}  // namespace pw
