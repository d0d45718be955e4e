// Stands in front of the C library for the whole test program, and passes every call on unless a FailingDisk lives.
#include "FailingDisk.h"

#include <dlfcn.h>
#include <sys/types.h>

#include <cerrno>

namespace {

using Outcome = FailingDisk::Outcome;

// Other threads see null here, so their calls pass through and count no steps.
thread_local FailingDisk* disk = nullptr;

Outcome NextOutcome() { return disk ? disk->NextStep() : Outcome::Works; }

template <class Result, class... Arguments>
Result Real(const char* name, Arguments... arguments) {
    // RTLD_NEXT finds the definition that comes after this one; a plain call by name would come
    // back here and recurse. The deduced argument types must match those of the C function.
    return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, name))(arguments...);
}

int Refuse() {
    errno = ENOSPC;
    return -1;
}

int Attempt(const char* name, auto... arguments) {
    return NextOutcome() == Outcome::Works ? Real<int>(name, arguments...) : Refuse();
}

ssize_t AttemptWrite(const char* name, int file, const void* bytes, size_t size, auto... offset) {
    // Asked for once and kept, since each call of NextOutcome counts a step.
    const Outcome outcome = NextOutcome();
    if (outcome == Outcome::Works) return Real<ssize_t>(name, file, bytes, size, offset...);
    // Of ten bytes five reach the file, yet the caller is told -1.
    if (outcome == Outcome::Breaks) Real<ssize_t>(name, file, bytes, size / 2, offset...);
    return Refuse();
}

/// No power is cut here, so a FailingDisk spares the test the wait.
int AttemptSync(const char* name, int file) {
    if (!disk) return Real<int>(name, file);
    return NextOutcome() == Outcome::Works ? 0 : Refuse();
}

}  // namespace

FailingDisk::FailingDisk(int step, Fails how) : mStepsLeft(step), mHow(how) { disk = this; }
FailingDisk::~FailingDisk() { disk = nullptr; }

Outcome FailingDisk::NextStep() {
    // With step 2 the counter goes from 2 to 1, 0 and -1, so the third call breaks. It keeps
    // falling, so -1 is met once; from then on Once works again and ForGood stays Broken.
    if (--mStepsLeft == -1) return Outcome::Breaks;
    return HasFailed() && mHow == Fails::ForGood ? Outcome::Broken : Outcome::Works;
}

extern "C" {
// The mode is a fixed parameter here, which would clash with the variadic declaration in
// <fcntl.h>.
int open(const char* path, int flags, mode_t mode) { return Attempt("open", path, flags, mode); }
int open64(const char* path, int flags, mode_t mode) { return Attempt("open64", path, flags, mode); }
ssize_t write(int file, const void* bytes, size_t size) { return AttemptWrite("write", file, bytes, size); }
ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t at) {
    return AttemptWrite("pwrite64", file, bytes, size, at);
}
int ftruncate64(int file, off64_t size) { return Attempt("ftruncate64", file, size); }
int fsync(int file) { return AttemptSync("fsync", file); }
int fdatasync(int file) { return AttemptSync("fdatasync", file); }
int rename(const char* from, const char* to) { return Attempt("rename", from, to); }
int unlink(const char* path) { return Attempt("unlink", path); }
}
