#pragma once

#include "core/DeviceTables.h"
#include "core/Records.h"

#include <QList>
#include <QString>
#include <cstdint>

class Session;

// The output band as the frequency-plan window draws it: every raster position at its output
// frequency, as wide as its transponder occupies, with the working mode's window around them.
// Plain numbers in MHz, so that what is drawn where is known without a screen.
struct FrequencyPlan {
    static constexpr int BandLow = device::OutputLow;
    static constexpr int BandHigh = device::OutputHigh;
    // Occupied bandwidth of a transponder whose symbol rate is unknown.
    static constexpr double DefaultWidth = 36.0;
    // Occupied bandwidth per MS/s of symbol rate (the roll-off of the carrier included).
    static constexpr double WidthPerSymbolRate = 1.35;

    // Colours as 0x00BBGGRR: one per input, red for a conflict, grey for a free position.
    static constexpr std::uint32_t ConflictColour = 0x000000E0;
    static constexpr std::uint32_t FreeColour = 0x00C0C0C0;
    static std::uint32_t inputColour(int lnb);

    struct Channel {
        int position = 0;      // raster position 0..8
        int channelNumber = 0; // output channel 1..9
        int outputIf = 0;      // centre, MHz
        double width = DefaultWidth;
        bool userBand = false; // a user-band position: it carries no transponder of its own
        int lnb = 0;           // input number 1..4; 0: nothing assigned
        int satFrequency = 0;
        int bandIndex = 0;
        double symbolRate = 0; // MS/s; 0 when the satellite list gives none
        bool outsideWindow = false;
        bool overlaps = false;
        QString label; // "Ch3" and the transponder

        bool assigned() const { return lnb != 0; }
        bool conflict() const { return outsideWindow || overlaps; }
        double low() const { return outputIf - width / 2; }
        double high() const { return outputIf + width / 2; }
        std::uint32_t colour() const;
    };

    int windowLow = 0; // the working mode's IF window
    int windowHigh = 0;
    QList<Channel> channels; // one per raster position, in raster order

    // Where a frequency lies along the drawn band: 0 at 950 MHz, 1 at 2150 MHz.
    static double fraction(double mhz) { return (mhz - BandLow) / (BandHigh - BandLow); }
    // The position of the channel drawn at this frequency (the narrowest one that covers it),
    // or -1.
    int positionAt(double mhz) const;
};

// The plan as the session holds it now: raster, output channels, working mode and the symbol
// rates of the satellite lists. Reads the satellite list files; shows no box.
FrequencyPlan buildFrequencyPlan(const Session& session);
