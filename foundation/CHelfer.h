#pragma once

#include "foundation/BrodminAPI.h"

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

class CDateiName;
class CIntvector2D;

// The user's settings from "konfiguration.ini", the global flags, and the conversions every library uses.
class BRODMIN_API CHelfer
{
public:
  // The settings; other libraries read them directly.
  static int mAufloesungX;
  static int mAufloesungY;
  static int mDetailStufe;
  static int mLautstaerkeMusik;
  static int mLautstaerkeSound;
  static int mAutoSpeicherung;
  static std::string mTextDatei;
  static std::string mFont;
  // Stands in for the mouse double-click speed the platform kept in its registry (milliseconds).
  static int mDoppelklickZeit;

  // A face name longer than this does not fit the font description it ends up in.
  static constexpr std::size_t mcMaxFontNamenLaenge = 31;
  // The resolutions a window can be made with; the display, once known, bounds them further.
  static constexpr int mcMinAufloesungX = 320;
  static constexpr int mcMinAufloesungY = 240;
  static constexpr int mcMaxAufloesungX = 7680;
  static constexpr int mcMaxAufloesungY = 4320;

  static int getBildschirmAufloesungX() { return mAufloesungX; }
  static int getBildschirmAufloesungY() { return mAufloesungY; }
  static int getDetailStufe() { return mDetailStufe; }
  static int getLautstaerkeMusik() { return mLautstaerkeMusik; }
  static int getLautstaerkeSound() { return mLautstaerkeSound; }
  static int getAutoSpeicherung() { return mAutoSpeicherung; }
  static const std::string & getTextDatei() { return mTextDatei; }
  static const std::string & getFont() { return mFont; }
  static int getDoppelklickZeit() { return mDoppelklickZeit; }

  // Refuses, with a log line, what the settings file would refuse (see istAufloesungErlaubt).
  static void setAufloesung(int x, int y);
  static bool istAufloesungErlaubt(int x, int y);
  // The size of the display the window goes to (0 for unknown). A resolution larger than the display
  // falls back to the shipped one (640x480 where that does not fit either) with a warning, now and
  // when read later.
  static void setAnzeigeGroesse(int breite, int hoehe);
  static void setDetailStufe(int stufe);
  static void setLautstaerkeMusik(int lautstaerke);
  static void setLautstaerkeSound(int lautstaerke);
  static void setAutoSpeicherung(int stufe);
  static void setTextDatei(const std::string & name);
  static void setFont(const std::string & name);
  static void setDoppelklickZeit(int millisekunden);

  static void schalteGlobalesFlagEin(const std::string & name);
  static void schalteGlobalesFlagAus(const std::string & name);
  static bool istGlobalesFlagGesetzt(const std::string & name);
  static int getAnzahlGlobalerFlags();

  // The shipped "konfiguration.ini", then the user's over it: what the user's file lacks keeps its
  // shipped value. Read word by word; an odd value is named in the log with its line and read as
  // written (numbers through the setters, any other key a switch); a resolution no window can have
  // gives the shipped one in a window. The user's file is never moved or changed by reading it.
  static void ladeKonfiguration();
  // Writes every setting and every switch, also those the program does not ask for.
  static void speicherKonfiguration();
  static std::string ladeNamen();

  static std::wstring string2wstring(const std::string & text);
  static std::string wstring2string(const std::wstring & text);

  // Back to the values at load, no flags (tests).
  static void reset();

private:
  // Reads every setting of the file, naming odd values with their line; returns how many keys it read.
  // Sets *aufloesungAbgelehnt (where given) when a resolution was refused.
  static int leseKonfigurationsDatei(const CDateiName & name, bool * aufloesungAbgelehnt);

  static int mAnzeigeBreite;
  static int mAnzeigeHoehe;
};

BRODMIN_API bool istGlobalesFlagGesetzt(const std::string & name);

BRODMIN_API std::string Int2String(int wert);
BRODMIN_API std::string Long2String(std::int32_t wert);
BRODMIN_API std::string UInt2String(unsigned wert);
BRODMIN_API std::string ULong2String(std::uint32_t wert);
BRODMIN_API std::string Float2String(float wert);
BRODMIN_API std::wstring Int2WString(int wert);
BRODMIN_API std::wstring Int2Geld(int betrag);
BRODMIN_API int String2Int(const std::string & text);
BRODMIN_API std::string IntVektor2D2String(const CIntvector2D & v);
BRODMIN_API int RoundFloat2Int(float x);
BRODMIN_API int ProzentToPixel(float prozent, int n);
BRODMIN_API float PixelToProzent(int a, int n);
// A new zero-terminated copy; the caller frees it with delete[].
BRODMIN_API char * String2newPChar(const std::string & text);
BRODMIN_API std::string UpperCaseString(const std::string & text);
// The Windows-1252 character as a wide character (0xE4 gives U+00E4).
BRODMIN_API wchar_t unicodechar(char c);

// Truth values in text streams: "J " and "N ".
BRODMIN_API void speicher(std::ostream & aus, const bool & wert);
BRODMIN_API void lade(std::istream & ein, bool & wert);

// 16-bit characters (UTF-16LE) on narrow byte streams. Each returns whether a character was read.
BRODMIN_API bool getNaechsteZeichenMitWS(std::istream & ein, unsigned short & c);
BRODMIN_API bool getNaechsteZeichen(std::istream & ein, unsigned short & c);
BRODMIN_API void putbackwchar(std::istream & ein, unsigned short c);

BRODMIN_API void Msg(const std::string & text, const std::string & titel);
