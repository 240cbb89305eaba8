#pragma once
// One thread kept for a job the caller hands it and then waits for, while it
// does its own share of the same work.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class HelperThread {
public:
    HelperThread() = default;
    HelperThread(const HelperThread&) = delete;
    HelperThread& operator=(const HelperThread&) = delete;
    ~HelperThread() { Stop(); }
    // Starts the job on the thread (started on first use). One job at a time.
    void Start(std::function<void()> job);
    // Returns once the started job is done.
    void Wait();
    // Ends the thread; a later Start starts it anew.
    void Stop();

private:
    void Serve();
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> job_;
    bool busy_ = false;
    bool stopping_ = false;
};
