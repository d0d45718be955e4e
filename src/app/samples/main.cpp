#include <cstdlib>

#include "app/Desktop.h"
#include "app/samples/Samples.h"
#include "platform/Files.h"

int main() {
    // A storage folder of its own keeps the experiments away from the developer's save.
    const platform::TemporaryFolder storage;
    setenv("XDG_DATA_HOME", storage.path().c_str(), 1);
    return RunOnDesktop(StartSamples);
}
