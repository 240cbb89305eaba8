/*
 * Runs one job at a time on a kept thread; busy_ and stopping_ change under the mutex, and one
 * condition variable wakes both caller and worker.
 */
#include "render/helper_thread.h"

#include <utility>

void HelperThread::Start(std::function<void()> job) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!thread_.joinable()) {
        stopping_ = false;
        thread_ = std::thread([this] { Serve(); });
    }
    job_ = std::move(job);
    busy_ = true;
    changed_.notify_all();
}

void HelperThread::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

void HelperThread::Stop() {
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!thread_.joinable()) return;
        changed_.wait(lock, [this] { return !busy_; });
        stopping_ = true;
        changed_.notify_all();
    }
    // Joined with the mutex released, because Serve must take it again to see stopping_ and
    // return.
    thread_.join();
}

void HelperThread::Serve() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return busy_ || stopping_; });
        if (stopping_ && !busy_) return;
        // Unlocked while the job runs, so the caller can enter Wait meanwhile.
        lock.unlock();
        job_();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}
