#pragma once
// The threads a frame's pixel work is shared out to. A renderer drawing with more than one
// thread opens a DrawingThreads::Scope on its own thread for the frame; the pixel loops (blur
// passes, scaling, colour steps, copies) then hand parts of their rows or columns to the other
// threads through splitWork. Each part computes the values it would compute alone, whichever
// thread runs it, so the picture does not depend on the number of threads.
//
// Cairo draws on the renderer's own thread, but for the scans of shape masks (ShapeMasks.h),
// where each thread draws through a surface of its own: no Cairo object is shared.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sim {

class DrawingThreads {
public:
    // `count` threads in all (at least 1): this one and count - 1 started here.
    explicit DrawingThreads(int count);
    ~DrawingThreads();
    DrawingThreads(const DrawingThreads&) = delete;
    DrawingThreads& operator=(const DrawingThreads&) = delete;

    int count() const { return static_cast<int>(m_helpers.size()) + 1; }

    // Runs work(begin, end) over [0, total) in consecutive parts of about equal size, each a
    // multiple of `grain` but the last, a few for each thread; returns when all are done. This
    // thread takes parts too, one after another, until none is left: a helper that the machine
    // does not run in time leaves its share to the others rather than holding the frame up. A
    // split asked for while one runs runs whole on the asking thread.
    void split(int total, int grain, const std::function<void(int begin, int end)>& work);

    // While a scope lives, splitWork on its thread shares work out to `threads`.
    class Scope {
    public:
        explicit Scope(DrawingThreads& threads);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        DrawingThreads* m_previous;
    };

private:
    void serve();
    // Takes parts of the split of `round` and runs them while any is left; false once the
    // round is over (or another has begun).
    void takeParts(uint32_t round);
    int boundary(int part) const;

    std::vector<std::thread> m_helpers;
    // A split is published by moving the round on; helpers and the splitting thread spin a
    // little before they sleep, as a frame's splits come close together. The round and the
    // next part to take share one word, so a part is taken only from the round it belongs to:
    // a helper that wakes late finds its round over and takes nothing.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::atomic<uint64_t> m_next { 0 }; // round << 32 | the next part
    // The split of the current round, fixed while any of its parts is not done.
    const std::function<void(int, int)>* m_work { nullptr };
    int m_total { 0 };
    int m_grain { 1 };
    int m_units { 0 };
    int m_parts { 0 };
    std::atomic<int> m_partsDone { 0 };
    std::atomic<bool> m_stopping { false };
    bool m_splitting { false };
};

// The threads the simulator draws its screens with: two where the machine has two cores or
// more (the pictures are the same with one).
int drawingThreadsToUse();

// The threads splitWork shares work out to on this thread: those of the scope open here, else 1.
int sharingThreads();

// Runs work(begin, end) over [0, total): split across the threads of the scope open on this
// thread when there is one and the work is worth it (at least `pixels` pixels in all), else
// in one go here. `grain` as for DrawingThreads::split.
void splitWork(int total, long pixels, int grain, const std::function<void(int begin, int end)>& work);

} // namespace sim
