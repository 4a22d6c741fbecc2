/*
 * Worker threads claim file indexes from a shared counter and park each finished report in its
 * slot of `done`, while the calling thread takes the slots in index order and prints them. One
 * mutex guards the counters, the slots and the stop flag.
 */
#include "ordered_jobs.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

void evaluateInOrder(int count, int jobs, const std::function<void(FileReport&, int)>& evaluate,
                     const std::function<bool(FileReport&)>& print) {
    if (jobs <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) {
            FileReport report;
            evaluate(report, i);
            if (!print(report)) return;
        }
        return;
    }
    // With 3 jobs, at most 12 files are claimed but not yet printed, so a slow early file makes
    // the workers wait instead of piling up reports.
    const int ahead = 4 * jobs;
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
            // Runs without the lock, so that files are evaluated in parallel.
            evaluate(*report, i);
            std::lock_guard lock(mutex);
            done[static_cast<std::size_t>(i)] = std::move(report);
            changed.notify_all();
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < std::min(jobs, count); ++j) workers.emplace_back(work);
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<FileReport> report;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return done[static_cast<std::size_t>(i)] != nullptr; });
            report = std::move(done[static_cast<std::size_t>(i)]);
        }
        const bool goOn = print(*report);
        std::lock_guard lock(mutex);
        printed = i + 1;
        stop = !goOn;
        changed.notify_all();
        if (stop) break;
    }
    // After a stop, each worker still finishes the file it holds; the join must come before return
    // because the workers use this function's locals.
    for (std::thread& worker : workers) worker.join();
}

