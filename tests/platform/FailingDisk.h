#pragma once

/// While it lives, one of the calls with which this thread opens or changes files fails, be it ours or SQLite's.
class FailingDisk {
public:
    /// `ForGood` is also what a process that dies at that step leaves behind.
    enum class Fails { Once, ForGood };

    /// Steps count from 0. A write that fails leaves half of its bytes.
    FailingDisk(int step, Fails how);
    ~FailingDisk();

    bool HasFailed() const { return mStepsLeft < 0; }

    enum class Outcome { Works, Breaks, Broken };
    Outcome NextStep();

private:
    int mStepsLeft;
    Fails mHow;
};
