#pragma once
#include <sys/types.h>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace pw {

// Runs jobs in worker processes of their own, each job a line of text answered by a line of
// text: the game's runtime keeps process-wide state (its components' instances), so a process
// runs one race at a time, and the machine's cores run one process each. Every worker takes the
// next job as soon as it has answered the last.
class WorkerPool {
  public:
    using Work = std::function<std::string(const std::string& job)>;

    // Starts the workers; each answers its jobs with `work` (an exception's text comes back as
    // the run's failure).
    WorkerPool(int processes, Work work);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The answers of the jobs, in the jobs' order; `answered` is told the count after each.
    // Throws when a worker fails a job or stops.
    std::vector<std::string> run(const std::vector<std::string>& jobs,
                                 const std::function<void(std::size_t)>& answered);

  private:
    struct Worker {
        pid_t pid = -1;
        int jobs = -1;     // the worker reads its jobs here
        int answers = -1;  // and writes its answers here
        std::string pending;
        std::ptrdiff_t job = -1;  // the job it works on, -1 when idle
    };

    [[noreturn]] static void serve(int jobs, int answers, const Work& work);
    void stop();

    std::vector<Worker> workers_;
};

}  // namespace pw
