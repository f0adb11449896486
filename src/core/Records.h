#pragma once

#include <QString>
#include <cstdint>

// The settings of one LNB input (index 0..3 for LNB1..LNB4).
struct LnbInput {
    int16_t satelliteIndex = 0; // index into the satellite list, 0 = unused
    int16_t bandIndex = 0;      // 0..3
    int16_t diseqcIndex = 0;    // 0..4
};

// The in-memory assignment of one output channel (numbered 1..9).
struct OutputChannel {
    uint8_t lnb = 0;          // input number 1..4, 0 = nothing assigned
    int16_t ifFrequency = 0;  // IF in MHz
    int16_t satFrequency = 0; // downlink in MHz
    int16_t satelliteIndex = 0;
    int16_t bandIndex = 0;
    int16_t diseqcIndex = 0;
    int16_t kind = 0; // 7 ordinary channel, 6 user band, 0 not set

    bool isEmpty() const
    {
        return lnb == 0 && ifFrequency == 0 && satFrequency == 0 && satelliteIndex == 0 && bandIndex == 0 &&
               diseqcIndex == 0 && kind == 0;
    }
    bool operator==(const OutputChannel&) const = default;
};

// One of the nine positions (0..8) of the selected frequency raster.
struct RasterChannel {
    QString frequencyText; // as written in the raster file, e.g. "10964MHz"
    int channelNumber = 0; // output channel / store record served by this position
    int spareNumber = 0;
    int16_t kind = 0; // 7 ordinary channel, 6 user band
};

// Recommended levels of one output channel, from HW.cfg.
struct HardwareDefaultRow {
    QString label;
    int32_t spare = 0;
    int16_t inputAgc = 0;
    int16_t outputAgc = 0;
    int16_t amplifierStep = 0;
};

// The persistent form of one output channel in the channel plan store: 28 bytes, little-endian.
struct ChannelRecord {
    int16_t reserved = 0;
    int16_t enabled = 0;
    int16_t lnb = 0;
    int16_t bandIndex = 0;
    int16_t diseqcIndex = 0;
    int16_t inputAgc = 0;
    int16_t inputAmplifier = 0;
    int32_t inputIf = 0;
    int32_t outputIf = 0;
    int16_t outputAgc = 0;
    int16_t amplifierStep = 0;
    int16_t kind = 0;

    static constexpr int Size = 28;
    bool operator==(const ChannelRecord&) const = default;
};
