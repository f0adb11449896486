// The program, ending as soon as its first-show set-up is done: what bench_startup measures.
#include "PeakMemory.h"
#include "app/ui/ProgramRun.h"
#include "plan/ChannelList.h"
#include "plan/ChannelStore.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Taken where the start ends, as the baseline takes its figures at its first activation: what
    // the program does after it (painting, closing) is not part of the start.
    return programrun::runUntilFirstShown(app, [] {
        const store::StoreCounts counts = store::storeCounts();
        std::printf("store %d opens %d writes, list %d writes\n", counts.opens, counts.writes,
                    channellist::rebuildCount());
        printProcessorTime();
        printPeakMemory();
    });
}
