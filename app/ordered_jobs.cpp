/*
 * Bounds the number of jobs by files, cores, address space and free memory, then evaluates files
 * on worker threads while the calling thread prints. Workers take the next index, evaluate without
 * the lock and put the report in its file's slot; the caller empties the slots in index order. One
 * mutex guards the slots and the counters, and one condition variable wakes both sides.
 */
#include "ordered_jobs.h"

#include <QFile>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// What one job takes: of the address space, its thread's stack and its allocator arena
// reserve most; of the memory, a measurement and its session in flight.
constexpr qint64 ADDRESS_SPACE_PER_JOB = 96ll << 20;
constexpr qint64 MEMORY_PER_JOB = 32ll << 20;

// The bytes of address space this process may still map, or none when unbounded.
std::optional<qint64> addressSpaceLeft() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
    QFile statm(QStringLiteral("/proc/self/statm"));
    // The first field of statm is the mapped size in pages; if it cannot be read, 0 leaves the
    // whole limit as the budget.
    const qint64 pages = statm.open(QIODevice::ReadOnly) ? statm.readLine().split(' ').value(0).toLongLong() : 0;
    return static_cast<qint64>(limit.rlim_cur) - pages * ::sysconf(_SC_PAGESIZE);
}

void runInOneThread(int count, const std::function<void(FileReport&, int)>& evaluate,
                    const std::function<bool(FileReport&)>& print) {
    for (int i = 0; i < count; ++i) {
        FileReport report;
        evaluate(report, i);
        if (!print(report)) return;
    }
}

} // namespace

int jobsToRun(int requested, int files) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    qint64 jobs = std::min(files, requested > 0 ? std::min(requested, cores) : cores);
    // With 1 GiB left, 1024 / 96 gives 10 jobs.
    if (const std::optional<qint64> left = addressSpaceLeft()) jobs = std::min(jobs, *left / ADDRESS_SPACE_PER_JOB);
    if (const long pages = ::sysconf(_SC_AVPHYS_PAGES); pages > 0)
        jobs = std::min(jobs, static_cast<qint64>(pages) * ::sysconf(_SC_PAGESIZE) / MEMORY_PER_JOB);
    // A budget too small for one job, or already overdrawn, still gives one.
    return static_cast<int>(std::max<qint64>(1, jobs));
}

void evaluateInOrder(int count, int jobs, const std::function<void(FileReport&, int)>& evaluate,
                     const std::function<bool(FileReport&)>& print) {
    if (jobs <= 1 || count <= 1) return runInOneThread(count, evaluate, print);
    // With 3 jobs the window is 12: index 12 waits until index 0 is printed.
    const int ahead = 4 * jobs;
    // A null slot is a file not finished yet, or one already taken for printing.
    std::vector<std::unique_ptr<FileReport>> done(static_cast<std::size_t>(count));
    std::mutex mutex;
    std::condition_variable changed;
    int next = 0, printed = 0;
    bool stop = false;
    auto work = [&] {
        for (;;) {
            int i;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return stop || next >= count || next < printed + ahead; });
                if (stop || next >= count) return;
                i = next++;
            }
            auto report = std::make_unique<FileReport>();
            evaluate(*report, i);
            std::lock_guard lock(mutex);
            done[static_cast<std::size_t>(i)] = std::move(report);
            // Workers and the printing thread wait on the same condition, so waking just one could
            // miss the thread that can go on.
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < std::min(jobs, count); ++j) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error& error) {
            std::fprintf(stderr, "warmbox-eval: %d of %d threads could be started (%s); the files go on with %d\n",
                         j, jobs, error.what(), std::max(j, 1));
            break;
        }
    }
    // Without a worker no slot would ever be filled, and the loop below would wait forever.
    if (workers.empty()) return runInOneThread(count, evaluate, print);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<FileReport> report;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return done[static_cast<std::size_t>(i)] != nullptr; });
            // Taking the report out of its slot frees it after this turn.
            report = std::move(done[static_cast<std::size_t>(i)]);
        }
        const bool goOn = print(*report);
        std::lock_guard lock(mutex);
        printed = i + 1;
        stop = !goOn;
        changed.notify_all();
        if (stop) break;
    }
    // The workers use this function's locals by reference, so they must end before it returns;
    // after a stop, each first finishes the file it holds.
    for (std::thread& worker : workers) worker.join();
}

