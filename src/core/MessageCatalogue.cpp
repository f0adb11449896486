/*
 * Turns a message number and a language into the text to show. Catalogue is the main table, sorted
 * by number and searched by halving, with a German and an English text for each number. A null
 * text there sends the lookup to BuiltFromDeviceName, which wraps the caller's device name in
 * fixed words. For language 2, ThirdLanguage is checked first and overrides single English texts;
 * every other number falls back to the English column. Unknown numbers give a default error
 * sentence, a language outside 0 to 2 gives an empty string, and anything thrown during a lookup
 * becomes the German default.
 */
#include "core/MessageCatalogue.h"

#include "core/Session.h"

#include <algorithm>
#include <iterator>

namespace
{

// The two text columns of the catalogue. Language 0 reads German; languages 1 and 2 both read
// English, with language 2 only swapping in its own texts first.
enum class Column { German, English };

// One number with its German and English text. nullptr: the text is built from the device name
// at the moment of the lookup (see BuiltFromDeviceName); u"" is a valid, empty text.
struct CatalogueEntry {
    // Search key; it must rise strictly from row to row, which the static_assert below enforces.
    int number;
    // May be nullptr, meaning the text is built from the device name. That differs from u"", which
    // is returned as an empty text (for example, 4027 in German).
    const char16_t* german;
    // Null independently of the German column: 4512 is null in German only, so only the German
    // lookup is built and the English text is taken as written.
    const char16_t* english;
};

// before + device name + after.
struct BuiltEntry {
    // The same number may appear once per column. The loop in builtText returns the first row
    // matching both number and column.
    int number;
    // Selects which null column this row stands in for. A row for a column whose catalogue text is
    // not null is never reached.
    Column column;
    // Put before the device name. Several rows leave it empty, so their result starts with the
    // name itself.
    const char16_t* before;
    // Put after the device name. It may be empty, as for the German 4512 row, whose text then ends
    // with the name.
    const char16_t* after;
};

// The third language is the English column with these texts in place of the English ones.
struct ThirdLanguageEntry {
    // Must be a number that the halving search in lookUp can find. The table is kept strictly
    // ascending by the second static_assert.
    int number;
    // Returned as is, with no device name built in, even for numbers whose catalogue text is built
    // (none of them are listed here).
    const char16_t* text;
};

// Returned for a number missing from the catalogue when the German column is asked for. It is also
// the catch-all result when a lookup throws, whatever language was asked for.
const char16_t* const GermanDefault = u"Ein unbekannter Fehler ist aufgetreten!";
// Returned for a missing number in languages 1 and 2 alike, because language 2 falls back to the
// English column.
const char16_t* const EnglishDefault = u"An unknown error occured!";

// The texts below are the program's own and must stay exactly as they are, typos included.

// clang-format off
constexpr CatalogueEntry Catalogue[] = {
    {2000, u"I2C Lesefehler", u"I2C Read Error"},
    {2001, u"I2C Schreibfehler", u"I2C Write Error"},
    {2002, u"I2C Lesefehler - Nicht bereit!", u"I2C Read Error - Not ready!"},
    {2003, u"I2C Lesefehler - Zeitüberschreitung!", u"I2C Read Error - Timeout!"},
    {2004, u"I2C Bus-Fehler - Bus nicht aktiv!", u"I2C Bus Error - Bus not active!"},
    {2011, u"Host nicht gefunden! Verbindung abgebrochen", u"Host not found! Connection terminated"},
    {2012, u"Username falsch! Verbindung abgebrochen", u"Username wrong! Connection terminated"},
    {2013, u"Password falsch! Verbindung abgebrochen", u"Password wrong! Connection terminated"},
    {3001, u"Geänderter LNB-Eingang wurde in Kanalliste verwendet.\r\nBetroffene Einträge löschen?", u"Changed LNB input was used in channel list.\r\nDelete involved entries?"},
    {3002, u"Geänderte Satellitenebene wurde in Kanalliste verwendet.\r\nBetroffene Eintröge löschen?", u"Changed satellite band was used in channel list.\r\nDelete involved entries?"},
    {3003, u"LNB-Eingang wird nicht benutzt! Bitte Auswahl ändern!\r\nTransponder wird nicht hinzugefügt!", u"LNB input is not used! Please select an other one!\r\nChannel will not be added!"},
    {3004, u"Eingegebene Frequenz ist keine Zahl, wiederholen!", u"Input frequency isn't a number, retry input!"},
    {3005, u"Eingegebene Frequenz außerhalb des gültigen Bereiches, wiederholen!", u"Input frequency is out of range, retry input!"},
    {3006, u"Letzter Kanal erreicht, bitte einen Anderen wählen.", u"Last channel reached choose another one."},
    {3007, u"Transponder ist nicht verfügbar, bitte einen Anderen wählen.", u"Selected Tranponder not applicable, choose another one."},
    {3008, u"Datei existiert bereits! Überschreiben?", u"File exists! Overwrite it?"},
    {3010, u"Datei existiert nicht! Woanders suchen?", u"File doesn't exists! Look somewhere else?"},
    {3011, u"Datei erfolgreich gelöscht.", u"File deleted successfull."},
    {3012, u"Datei Oder Directory existiert bereits!", u"File or Dir Exists!"},
    {3013, u"Transponderliste erfolgreich gespeichert.", u"Channel list saved successfull."},
    {3014, u"Speichern Transponderliste abgebrochen.", u"Saving channel list canceled."},
    {3015, u"Transponderlister nicht leer! Überschreiben?", u"Channel list is not empty! Overwrite it?"},
    {3016, u"Einstellungen erfolgreich geladen.", u"Settings loaded successfull."},
    {3017, u"Laden Einstellungen abgebrochen.", u"Loading settings canceled."},
    {3018, u"Einstellungen erfolgreich gespeichert.", u"Settings saved successfull."},
    {3019, u"Speichern Einstellungen abgebrochen.", u"Saving settings canceled."},
    {3020, u"Fehlerhafte Datei, bitte andre wählen!", u"Wrong File, choose another one!"},
    {3021, u"Kein Eintrag gewählt. Aktion abgebrochen!", u"No entry selected. Action canceled!"},
    {3022, u"Daten erfolgreich gespeichert.", u"Data saved successfull."},
    {3023, u"Daten speichern abgebrochen.", u"Saving data canceled."},
    {3024, u"Fenster ist leer, Druck kann nicht starten!", u"Control window is empty, print can't start!"},
    {3025, u"Druckvorgang abgebrochen!", u"Print process canceled!"},
    {3026, u": Fehler in ", u": Error in "},
    {3027, u" - [Fehler]", u" - [Error]"},
    {3028, u"Eingangsfrequenz außerhalb des Bereiches!", u"Input frequency out of range!"},
    {3029, u"Frequenz außerhalb des Bereiches!", u"Frequency out of range!"},
    {3030, u"Eingangsfrequenz außerhalb des Bereiches!\r\nSpeichern nicht möglich!", u"Input frequency out of range! Can't save!"},
    {3031, u"Betriebsmode nicht verfügbar!\r\nSetze Mode auf Breitband!", u"Current operation mode not applicable!\r\nSet mode to broadband!"},
    {3032, u"Transponder existiert nicht!\r\nKein Experten-Update", u"Transponder doesn't exist!\r\nNo Expert-update"},
    {3033, u"Einige Transponder außerhalb des Bereiches\r\nFrequenzliste wird nicht erstellt!", u"Some transponders are out of range\r\nList will not be filled!"},
    {3034, u"Transponder zu dicht nebeneinander\r\nBitte Wert ändern!", u"Transponder to close to other\r\nChange Value!"},
    {3035, u"Frequenzraster zu eng, bitte anderes wählen!", u"Frequency step too small, choose another one!"},
    {3036, u"Kein Dateiname! Datei wird nicht gespeichert!", u"No Map-File name! File not saved!"},
    {3037, u"Keine Datei gewählt!", u"No File selected!"},
    {3038, u"Daten wurden geändert! Gespeicherte Daten aktualisieren?", u"Data has been changed! Update stored data?"},
    {3039, u"Ungültiger Rastername! Der Name darf \\ / : * ? \" < > | und \"..\" nicht enthalten.", u"Invalid map name! The name must not contain \\ / : * ? \" < > | or \"..\"."},
    {3044, u"Geändert Hardwareeinstellungen gefunden!\r\n\r\nAn empfohlene Einstellungen anpassen?", u"Hardware settings stored in file are different!\r\n\r\nOverwrite with recommended settings?"},
    {3045, u"Frequenzraster nicht gefunden. Setze Raster auf Default-Wert.", u"Frequency step not found. Set step to default."},
    {3046, u"Es ist kein Gerät definiert. Benutze Standardgerät.", u"No device specified. Using default."},
    {3047, u"Fehler in Satelliten-Datei. Lesen unmöglich.\r\nWählen Sie einen anderen Satelliten.", u"Error in satellite file. Can't read information.\r\nChose other satellite."},
    {3050, u"Ersten Datensatz erreicht", u"First recordset reached"},
    {3051, u"Letzten Datensatz erreicht", u"Last recordset reached"},
    {3052, u"Datensatz nicht verfügbar", u"Recordset not available"},
    {3060, u"SatCR-Mode nicht verfügbar", u"SatCR-Mode not available."},
    {3061, u"Frequenz ist keine Zahl. Eingabe wiederholen.", u"Frequency is not a number. Redo input."},
    {3062, u"Frequenz ist zu niedrig. Eingabe wiederholen.", u"Frequency is to low. Redo input."},
    {3063, u"Frequenz ist zu hoch. Eingabe wiederholen.", u"Frequency is to high. Redo input."},
    {3064, u"Fehler in Datei. Lesen abgebrochen.", u"Error in file. Reading aborted."},
    {3065, u"%1 Transponder importiert, %2 übersprungen", u"%1 transponders imported, %2 skipped"},
    {3066, u"Die Datei ist beschädigt: ihre Prüfsumme stimmt nicht.\r\nTrotzdem laden?", u"The file is damaged: its checksum does not match.\r\nLoad it anyway?"},
    {3067, u"Datei %1 wirklich löschen?", u"Delete the file %1?"},
    {3068, u"%1 ist keine Satellitenliste. Die Datei wird nicht gelöscht.", u"%1 is not a satellite list. The file is not deleted."},
    {3069, u"%1 ist keine Frequenzraster-Datei. Die Datei wird nicht gelöscht.", u"%1 is not a frequency step file. The file is not deleted."},
    {3070, u"Diese Kanäle haben im neuen Frequenzraster keinen Platz und werden aus der Kanalliste entfernt:\r\n%1", u"These channels have no place in the new frequency step and are removed from the channel list:\r\n%1"},
    {3071, u"Der Transponder wurde mit dem DiSEqC-Befehl %1 gewählt, aber LNB%2 ist auf %3 eingestellt.", u"Its transponder was taken with the DiSEqC command %1, but LNB%2 is set to %3."},
    {3072, u"%1 gehört zur Installation des Programms und kann nicht gelöscht werden.", u"%1 belongs to the program's installation and cannot be deleted."},
    {3073, u"%1 gehört zur Installation des Programms und kann nicht überschrieben werden. Bitte einen anderen Namen wählen.", u"%1 belongs to the program's installation and cannot be overwritten. Please choose another name."},
    {3074, u"Die Datei ist nicht mehr da: verschoben, umbenannt oder gelöscht.", u"The file is no longer there: moved, renamed or deleted."},
    {3075, u"%1 ist nicht mehr da: verschoben, umbenannt oder gelöscht.\r\nAus der Liste der zuletzt benutzten Dateien entfernen?", u"%1 is no longer there: moved, renamed or deleted.\r\nRemove it from the list of recent files?"},
    {3080, u"Der Kanalplan wurde seit dem letzten Speichern oder Laden geändert.\r\nDaten-Datei speichern?", u"The channel plan has been changed since it was last saved or loaded.\r\nSave the device data file?"},
    {3090, u"&Bearbeiten", u"&Edit"},
    {3091, u"&Rückgängig", u"&Undo"},
    {3092, u"&Wiederherstellen", u"&Redo"},
    {3093, u"Programm &suchen...", u"&Find Program..."},
    {3094, u"Programm suchen", u"Find Program"},
    {3095, u"Programm\tSatellit\tFrequenz (MHz)\tPol.\tBand\tSR", u"Program\tSatellite\tFrequency (MHz)\tPol.\tBand\tSR"},
    {3096, u"Kein LNB-Eingang ist auf %1, %2 eingestellt.\r\nLNB%3 darauf einstellen?", u"No LNB input is set to %1, %2.\r\nSet LNB%3 to it?"},
    {3097, u"Kein LNB-Eingang ist auf %1, %2 eingestellt, und keiner ist frei.\r\nBitte einen Eingang auf der Standard-Seite darauf einstellen.", u"No LNB input is set to %1, %2, and none is free.\r\nPlease set an input to it on the Standard page."},
    {3098, u"%1 enthält keinen Satelliten-Sender (nur Kabel oder Antenne). Nichts importiert.", u"%1 holds no satellite service (only cable or terrestrial channels). Nothing imported."},
    {3099, u"Satellit wählen", u"Choose Satellite"},
    {3100, u"Speichern Transponderliste", u"Save Channel List"},
    {3101, u"Öffnen Projekt-Datei", u"Open Config File"},
    {3102, u"Speichern Projekt-Datei", u"Save Config File"},
    {3103, u"Öffnen Daten-Datei", u"Open Data File"},
    {3104, u"Speichern Daten-Datei", u"Save Data File"},
    {3105, u"Speichern Satelliten-Datei", u"Save Satellite File"},
    {3106, u"Öffnen Satelliten-Datei", u"Open Satellite File"},
    {3107, u"Löschen Satelliten-Datei", u"Delete Satellite File"},
    {3108, nullptr, nullptr},
    {3109, u"Datum: ", u"Date: "},
    {3110, u"Ausg. TP         LNB    Satellit\tF-Eing.\tPol.\tTyp\tSR\tFEC\tTP", u"Output TP       LNB    Satellite\tF-In\tPol.\tType\tSR\tFEC\tTP"},
    {3111, u"Datei-Informationen:  ", u"File information:  "},
    {3112, nullptr, nullptr},
    {3113, u"Frequenzraster:  ", u"Frequency steps:  "},
    {3114, nullptr, nullptr},
    {4000, u"&Datei", u"&File"},
    {4001, u"&Öffnen Project", u"&Load Project"},
    {4002, u"&Speichern Project", u"&Save Project"},
    {4003, u"Öffnen Hex - Datei", u"Load Hex - File"},
    {4004, u"Speichern Hex - Datei", u"Save Hex - File"},
    {4005, u"&Exportieren nach RichTextFile", u"&Export to RichTextFile"},
    {4006, u"&Drucken", u"&Print"},
    {4007, u"&Beenden", u"E&xit"},
    {4008, u"Druck&vorschau...", u"Print Pre&view..."},
    {4009, u"Als &PDF exportieren...", u"Export as P&DF..."},
    {4010, u"&Frequenzraster", u"Frequency &Step"},
    {4011, u"Raster &neu", u"&Create Step"},
    {4012, u"Raster &bearbeiten", u"&Edit Step"},
    {4013, u"Raster &löschen", u"&Delete Step"},
    {4020, u"&Sprache", u"&Language"},
    {4025, u"&Gerät", u"&Device"},
    {4026, u"KSW410 ", u"KSW410"},
    {4027, u"", u"KSW418"},
    {4030, u"Sa&tellit", u"Sa&tellite"},
    {4031, u"Satellit &neu", u"Create Satellite"},
    {4032, u"Satellit &bearbeiten", u"Edit Satellite"},
    {4033, u"Satellit &löschen", u"Delete Satellite"},
    {4041, u"&Hilfe", u"&Help"},
    {4044, u"&Info", u"About"},
    {4045, u"Alles auswählen", u"Select all"},
    {4046, u"Kopieren", u"Copy"},
    {4047, u"Drucken", u"Print"},
    {4048, u"Alles löschen", u"Delete all"},
    {4049, u"Zeile löschen", u"Delete Line"},
    {4050, u"Speichern als Rtf", u"Save as Rtf"},
    {4051, u"Drucken", u"Print"},
    {4052, u"Aktualisieren", u"Refresh"},
    {4053, u"Hilfe", u"Help"},
    {4060, u"&Ansicht", u"&View"},
    {4061, u"Frequenzplan", u"Frequency Plan"},
    {4062, u"Plan prüfen...", u"Check Plan..."},
    {4063, u"Frequenzplan - Ausgangsband 950 bis 2150 MHz", u"Frequency Plan - output band 950 to 2150 MHz"},
    {4064, u"Konflikt", u"Conflict"},
    {4065, u"Fenster des Betriebsmodes", u"Window of the operation mode"},
    {4140, u"Satellit LNB", u"Satellite LNB"},
    {4141, u"Satellit Band", u"Satellite Band"},
    {4142, u"Einstellungen", u"Settings"},
    {4143, u"Ausgangsfrequenz", u"Output frequency"},
    {4144, u"Gew. LNB", u"Selected LNB"},
    {4145, u"Eingangsfrequenz", u"Input frequency"},
    {4146, u"DiSEqC-Befehl", u"DiSEqC-Cmd"},
    {4150, u"Hinzu", u"Add"},
    {4151, u"Entf.", u"Remove"},
    {4152, u"Liste erstellen", u"Create Channellist"},
    {4160, u"Vertikal Low", u"Vertical Low"},
    {4161, u"Vertikal High", u"Vertical High"},
    {4162, u"Horizontal Low", u"Horizontal Low"},
    {4165, u"Unbenutzt", u"Unused"},
    {4166, u"Benutzerdefiniert", u"User defined"},
    {4170, u"Betriebsmode:", u"Operation mode:"},
    {4171, u"Breitband", u"Broadband"},
    {4172, u"Unteres Band", u"Lower band"},
    {4173, u"Oberes Band", u"Upper band"},
    {4174, u"Einkabel Tln. 1...8", u"OneCable User 1...8"},
    {4175, u"Einkabel Tln. 9...16", u"OneCable User 9...16"},
    {4176, u"Einkabel 8Tln. SAT-A", u"OneCable 8User SAT-A"},
    {4177, u"Einkabel 8Tln. SAT-B", u"OneCable 8User SAT-B"},
    {4200, u"Datei-Informationen", u"File Information"},
    {4201, nullptr, nullptr},
    {4300, u"Rasterliste erstellen", u"Create Transponder Map"},
    {4301, u"Rasterliste bearbeiten", u"Edit Transponder Map"},
    {4302, u"Rasterliste löschen", u"Delete Transponder Map"},
    {4303, u"Rasterliste Name:", u"Map name:"},
    {4310, u"Speichern unter...", u"Save as..."},
    {4311, u"Speichern", u"Save"},
    {4312, u"Löschen", u"Delete"},
    {4313, u"Abbrechen", u"Cancel"},
    {4314, u"Rastername:", u"Map name:"},
    {4315, u"Start Frequenz (MHz):", u"Start Frequency (MHz):"},
    {4316, u"Freq.-Schrittweite (MHz):", u"Step Frequency (MHz):"},
    {4317, u"Anz. Transponder:", u"No. Transponders:"},
    {4318, u"AutoFill Transponder Liste", u"AutoFill Transponder Map"},
    {4319, u"ZF", u"IF"},
    {4320, u"ZF-Frequenz", u"IF-Frequency"},
    {4400, u"LNB-Eingangs-Einstellungen", u"LNB Input Settings"},
    {4401, u"Eingang", u"Input"},
    {4410, u"OK", u"OK"},
    {4411, u"Abbrechen", u"Cancel"},
    {4500, u"LNB-Eingang", u"Select LNB-Input"},
    {4501, u"Info: LNB-Polarisation", u"Info: LNB-Polarization"},
    {4502, u"Info: DiSEqC-Befehl", u"Info: DiSEqC-Command"},
    {4503, u"Eingangs-AGC-Einstellungen", u"Set Input-AGC-Level"},
    {4504, u"Eingangsfrequenz (MHz)", u"Set Input Frequency (MHz)"},
    {4505, u"Info: Ausgangsfrequenz (MHz)", u"Info: Output Frequency (MHz)"},
    {4506, u"Ausgangs-AGC-Einstellungen", u"Set Output-AGC-Level"},
    {4507, u"Ausgangsverstärker-Einstellungen", u"Set Power-Amplifier-Settings"},
    {4510, u"Speichern", u"Save"},
    {4511, u"TP-Liste erstellen", u"Create Channel list"},
    {4512, nullptr, u"Connect to device"},
    {4513, u"Sende Einstellungen", u"Send settings"},
    {4514, u"aktiviert", u"enabled"},
    {4600, u"Eingeschaltet, aber die Eingangsfrequenz ist 0 MHz: der Kanal gibt nichts aus.", u"Enabled, but its input frequency is 0 MHz: the channel outputs nothing."},
    {4601, u"Nimmt seinen Transponder von LNB%1, aber dieser Eingang ist als unbenutzt eingestellt.", u"Takes its transponder from LNB%1, but that input is set to unused."},
    {4602, u"Trägt denselben Transponder von LNB%1 wie Kanal %2.", u"Carries the same transponder of LNB%1 as channel %2."},
    {4603, u"Überlappt Kanal %1: der Abstand von %2 MHz ist kleiner als die %3 MHz, die beide Transponder belegen.", u"Overlaps channel %1: the spacing of %2 MHz is less than the %3 MHz the two transponders occupy."},
    {4604, u"Die Ausgangsfrequenz %1 MHz liegt außerhalb des Fensters des Betriebsmodes (%2 bis %3 MHz).", u"Its output frequency %1 MHz lies outside the operation mode's window of %2 to %3 MHz."},
    {4605, u"Ist ein Einkabel-Nutzerband, trägt aber einen Transponder.", u"Is a OneCable user band, but a transponder is assigned to it."},
    {4606, u"Der Transponder stammt aus der Ebene %1, aber LNB%2 ist auf %3 eingestellt.", u"Its transponder was taken from the %1 band, but LNB%2 is set to %3."},
    {4607, u"Der Transponder auf %1 MHz gehört nicht zur Ebene %2.", u"Its transponder at %1 MHz does not belong to the %2 band."},
    {4608, u"Die Pegel weichen stark von den empfohlenen aus HW.cfg ab (empfohlen in Klammern): %1.", u"Its levels are far from the recommended ones of HW.cfg (recommended in brackets): %1."},
    {4609, u"Fehler", u"error"},
    {4610, u"Warnung", u"warning"},
    {4611, u"Im Plan wurde nichts gefunden, das falsch ist.", u"Nothing wrong was found in the plan."},
    {4612, u"Plan prüfen", u"Check Plan"},
    {4613, u"Ausgangs-AGC %1 (%2)", u"output AGC %1 (%2)"},
    {4614, u"Verstärkerstufe %1 (%2)", u"amplifier step %1 (%2)"},
    {5000, u"Satellit für LNB-Eingang wählen", u"select Satellite for input LNB"},
    {5001, u"Polarisationsebene für LNB-Eingang wählen", u"select Satellite Band for input LNB"},
    {5002, u"Diseqc-Befehl für LNB-Eingang wählen", u"select Diseqc Command for input LNB"},
    {5003, u"Transponder zu/in Liste hinzufügen/ändern", u"add/change transponder to/in list"},
    {5004, u"Transponder von Liste entfernen", u"remove tranponder from list"},
    {5005, u"Transponderliste erstellen", u"create channel list output file"},
    {5006, u"Eingangstransponder auswählen", u"select input frequency"},
    {5007, u"LNB-Eingang auswählen", u"select input LNB"},
    {5008, u"Ausgangstransponder auswählen", u"select output transponder"},
    {5009, u"Wähle Betriebsmode", u"select operation mode"},
    {5110, u"Satellit bearbeiten", u"Edit Satellite"},
    {5111, u"", u""},
    {5112, u"OK", u"OK"},
    {5113, u"Reihe hinzu", u"Add Row"},
    {5114, u"Reihe löschen", u"Delete Row"},
    {5115, u"Abbrechen", u"Cancel"},
    {5116, u"Sortieren", u"Sort"},
    {5117, u"Frequenz (MHz)", u"Frequency (MHz)"},
    {5118, u"Pol.", u"Pol."},
    {5119, u"Übertragungsart", u"Transmission mode"},
    {5120, u"Symbolrate", u"Symbolrate"},
    {5121, u"FEC", u"FEC"},
    {5122, u"TpNr.", u"TpNo."},
    {5123, u"Sendername", u"Program name"},
    {5124, u"Importieren...", u"Import..."},
};

// Searched from the start on every call, so its order does not matter and no sortedness check
// guards it. Example: number 4201, English, device name "ABC" gives "Program to configure " +
// "ABC" + " System", that is "Program to configure ABC System".
constexpr BuiltEntry BuiltFromDeviceName[] = {
    {3108, Column::German, u"", u" - Konfigurationseinstellungen"},
    {3108, Column::English, u"", u" - Configuration settings"},
    {3112, Column::German, u"", u" - Konfigurationseinstellungen"},
    {3112, Column::English, u"", u" - Configuration settings"},
    {3114, Column::German, u"", u" - Experten-Konfigurationseinstellungen"},
    {3114, Column::English, u"", u" - Expert-Configuration settings"},
    {4201, Column::German, u"Programm zum Einstellen des ", u" System"},
    {4201, Column::English, u"Program to configure ", u" System"},
    {4512, Column::German, u"Verbinde mit ", u""},
};

// Only these numbers differ in the third language. Every other number, including the built ones,
// goes on to the English column. A text here may carry its own line break, as 3110 does with its
// trailing \r\n.
constexpr ThirdLanguageEntry ThirdLanguage[] = {
    {3050, u"First Recordset reached"},
    {3051, u"Last Recordset reached"},
    {3060, u"SatCR-Mode not available"},
    {3110, u"Output TP\t\tLNB\tSatellite\tF-In\tPol.\tType\tSR\tFEC\tTP\r\n"},
    {4007, u"&Exit"},
    {4010, u"&Frequency Step"},
    {4030, u"&Satellite"},
    {4031, u"&Create Satellite"},
    {4032, u"&Edit Satellite"},
    {4033, u"&Delete Satellite"},
    {4044, u"&About"},
};
// clang-format on

template <typename Entry, std::size_t N> constexpr bool sortedByNumber(const Entry (&table)[N])
{
    // Starts at 1 and compares each row with the one before it. A table of zero or one row passes
    // without a comparison.
    for (std::size_t i = 1; i < N; ++i) {
        // Uses >= and not >, so a repeated number fails the check as well. A duplicate would make
        // the halving search return either row unpredictably.
        if (table[i - 1].number >= table[i].number)
            return false;
    }
    // Reached only when every neighbouring pair rises strictly.
    return true;
}
// Evaluated at compile time: a row added out of order, or with a number already used, stops the
// build instead of making lookups miss.
static_assert(sortedByNumber(Catalogue), "the catalogue is searched by halving: keep it sorted");
// The third-language table is searched with the same halving routine, so it needs the same
// guarantee.
static_assert(sortedByNumber(ThirdLanguage), "keep the third-language texts sorted");

// Halving search over a strictly sorted table. It returns the row with exactly this number, or
// nullptr.
template <typename Entry, std::size_t N> const Entry* findNumber(const Entry (&table)[N], int number)
{
    // One past the last row. lower_bound returns this when every number is smaller than the one
    // sought.
    const Entry* end = std::end(table);
    // The comparator answers "row before key", so the search lands on the first row whose number
    // is not smaller than the key. Example: seeking 3009 in Catalogue lands on the 3010 row.
    const Entry* it =
        std::lower_bound(std::begin(table), end, number, [](const Entry& e, int n) { return e.number < n; });
    // The landing row may hold a larger number. In the 3009 example, 3010 != 3009 gives nullptr,
    // as does seeking 6000, which lands on end.
    return (it != end && it->number == number) ? it : nullptr;
}

// Builds a text from the device name for a catalogue cell that is null. Only rows matching both
// number and column count.
QString builtText(int number, Column column, const QString& deviceName)
{
    // A linear scan. The table is small, and the first row matching both number and column decides
    // the result.
    for (const BuiltEntry& e : BuiltFromDeviceName) {
        if (e.number == number && e.column == column)
            return QString::fromUtf16(e.before) + deviceName + QString::fromUtf16(e.after);
    }
    // No row for this number and column: the result is an empty string, not the default error
    // sentence.
    return QString();
}

// Expects language in 0 to 2, which GetMessageText checks before calling. The order is
// third-language override, then catalogue column, then built text.
QString lookUp(int number, int language, const QString& deviceName)
{
    // Only language 2 looks here. When no override exists it falls through to the English column
    // below, not to a default.
    if (language == 2) {
        if (const ThirdLanguageEntry* third = findNumber(ThirdLanguage, number))
            return QString::fromUtf16(third->text);
    }
    // Anything but 0 reads English. Here that means languages 1 and 2.
    const Column column = language == 0 ? Column::German : Column::English;
    // Missing numbers are expected: the catalogue has gaps, for example 3009, 3040 to 3043 and
    // 4021 to 4024.
    const CatalogueEntry* entry = findNumber(Catalogue, number);
    if (!entry)
        return QString::fromUtf16(column == Column::German ? GermanDefault : EnglishDefault);
    // Picks the cell of the chosen column. The other column may be null or not, independently.
    const char16_t* text = column == Column::German ? entry->german : entry->english;
    if (!text)
        return builtText(number, column, deviceName);
    // Converts the stored UTF-16 text as written, typos and \r\n line breaks included.
    return QString::fromUtf16(text);
}

} // namespace

// Public entry. It hands back a string for every number, so callers never test for "not found".
QString GetMessageText(int number, int language, const QString& deviceName)
{
    // An unknown language gives an empty string rather than a default sentence, and the tables are
    // not consulted.
    if (language < 0 || language > 2)
        return QString();
    // Anything thrown while the text is looked up or built is turned into the German default here,
    // whatever language was asked for.
    try {
        return lookUp(number, language, deviceName);
    } catch (...) {
        // A lookup must never fail towards its caller.
        return QString::fromUtf16(GermanDefault);
    }
}

// Reads the session's language and DeviceName fields at the moment of the call. Nothing is cached,
// so a change of language or device shows from the next lookup on.
QString GetMessageText(const Session& session, int number)
{
    // Forwards to the three-argument form, so the same range check and fallbacks apply.
    return GetMessageText(number, session.language, session.DeviceName);
}
