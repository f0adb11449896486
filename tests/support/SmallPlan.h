#pragma once

#include "core/Session.h"
#include "plan/ChannelStore.h"
#include "plan/StandardPage.h"
#include "support/StartedProgram.h"

#include <QTest>

// A small plan on the test raster ZRL640 (output IF 1010, 1150, ... 2130 MHz, broadband) with the
// TestSat list: LNB1 TestSat Vertical Low, LNB2 TestSat Horizontal High, channel 1 carrying
// 10832 V (22000 kS/s) of LNB1, channel 2 carrying 12188 H (27500 kS/s) of LNB2, levels as HW.cfg
// recommends. Nothing in it is wrong.
struct SmallPlan : StartedProgram {
    // `files`: more files of the application folder, e.g. rasters.
    explicit SmallPlan(const Files& files = {})
        : StartedProgram({.satelliteLists = {"TestSat.txt"}, .files = files})
    {
        testSat = static_cast<int16_t>(s().SatelliteList.indexOf("TestSat"));
        setInput(0, testSat, 0);
        setInput(1, testSat, 3);
        assign(1, OutputChannel{1, 1082, 10832, testSat, 0, 0, 7});
        assign(2, OutputChannel{2, 1588, 12188, testSat, 3, 0, 7});
    }

    void setInput(int input, int satellite, int band)
    {
        standard::selectSatellite(s(), input, satellite);
        standard::selectBand(s(), input, band);
    }
    // Puts channel n on an input, with its store record written through as Add writes it.
    void assign(int n, const OutputChannel& c)
    {
        s().channel(n) = c;
        QVERIFY(!standard::StoreChannel(s(), n - 1));
    }
    void changeRecord(int n, const std::function<void(ChannelRecord&)>& change)
    {
        ChannelRecord r = store::ReadRecord(s(), n);
        change(r);
        QVERIFY(!store::WriteRecord(s(), n, r));
    }

    int16_t testSat = 0;
};
