/*
 * Writes the lobby's state as blank-separated text and reads it back. Writer and reader walk the
 * fields in the same fixed order and the text carries no field names, so a field added or moved in
 * one must be added or moved in the other. The reader works on a local value, and a refusal of any
 * kind shows as a failed stream.
 */
#include "network/CMultiPlayerSynchronisationsDatenTyp.h"

#include "foundation/CLog.h"

#include <algorithm>
#include <istream>
#include <ostream>

// These two arrays have no initialiser in the class and would otherwise start with indeterminate
// values. The first seat starts ready, the other three do not.
CMultiPlayerSynchronisationsDatenTyp::CMultiPlayerSynchronisationsDatenTyp()
  : mSpielerWerte{-1, -1, -1, -1}, mSpielerBereit{true, false, false, false}
{
}

const std::array<std::string, CMultiPlayerSynchronisationsDatenTyp::mcSitze> & CMultiPlayerSynchronisationsDatenTyp::getFarbNamen()
{
  static const std::array<std::string, mcSitze> namen{"Gelb", "Rot", "Gruen", "Blau"};
  return namen;
}

std::ostream & operator<<(std::ostream & aus, const CMultiPlayerSynchronisationsDatenTyp & daten)
{
  for (std::int32_t wert : daten.mSpielerWerte)
    aus << wert << ' ';
  aus << daten.mStartGeld << ' ' << daten.mUrlauberMixtur << ' ' << daten.mSpielDauer << ' ' << daten.mSiegBedingungsArt
      << ' ' << daten.mSiegBedingungsWert << ' ';
  for (const std::string & farbe : daten.mFarbReihenfolge)
    aus << farbe << ' ';
  for (const CText & name : daten.mSpielerNamen)
    aus << name << ' ';
  // Written as characters, so the stream's boolalpha setting does not change the output.
  for (bool bereit : daten.mSpielerBereit)
    aus << (bereit ? '1' : '0') << ' ';
  aus << daten.mMapBildDateiName << ' ' << daten.mSzenarioName << ' ' << daten.mSchwierigkeitsGrad << ' '
      << daten.mMaximaleSpielerAnzahl << ' ' << daten.mAufgabenText << ' ';
  return aus;
}

namespace
{
// Returns false in every case, so that the readers below can pass its result straight on.
bool syncDatenFehler(std::istream & ein, const std::string & was)
{
  CLog::fehler("Netzwerk: Abgleichsdaten der Lobby verworfen: " + was);
  ein.setstate(std::ios::failbit);
  return false;
}

bool syncDatenLeseText(std::istream & ein, CText & text)
{
  if (!(ein >> text))
    return false;
  // Checked after extraction: 256 characters pass, 257 fail.
  if (text.getText().size() > CMultiPlayerSynchronisationsDatenTyp::mcMaxTextLaenge)
    return syncDatenFehler(ein, "Text zu lang");
  return true;
}

bool syncDatenLeseWort(std::istream & ein, std::string & wort)
{
  if (!(ein >> wort))
    return false;
  if (wort.size() > CMultiPlayerSynchronisationsDatenTyp::mcMaxTextLaenge)
    return syncDatenFehler(ein, "Wort zu lang");
  return true;
}

// An empty name passes, as does "karte.bmp"; "a/b", "C:b" and even "a..b" are refused, since two
// dots in a row count anywhere in the name.
bool syncDatenIstReinerDateiName(const std::string & name)
{
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos && name.find(':') == std::string::npos
         && name.find("..") == std::string::npos;
}
} // namespace

std::istream & operator>>(std::istream & ein, CMultiPlayerSynchronisationsDatenTyp & daten)
{
  using TDaten = CMultiPlayerSynchronisationsDatenTyp;
  TDaten gelesen;
  // The numbers need no check of their own: after one failed extraction the later ones do nothing,
  // and the first syncDatenLeseWort returns false.
  for (std::int32_t & wert : gelesen.mSpielerWerte)
    ein >> wert;
  ein >> gelesen.mStartGeld >> gelesen.mUrlauberMixtur >> gelesen.mSpielDauer >> gelesen.mSiegBedingungsArt
    >> gelesen.mSiegBedingungsWert;
  for (std::string & farbe : gelesen.mFarbReihenfolge)
    if (!syncDatenLeseWort(ein, farbe))
      return ein;
  for (CText & name : gelesen.mSpielerNamen)
    if (!syncDatenLeseText(ein, name))
      return ein;
  for (std::size_t i = 0; i < gelesen.mSpielerBereit.size(); ++i)
  {
    // Without boolalpha the stream takes only 0 or 1 here; a 2 sets failbit.
    bool bereit = false;
    if (!(ein >> bereit))
      return ein;
    gelesen.mSpielerBereit[i] = bereit;
  }
  if (!syncDatenLeseText(ein, gelesen.mMapBildDateiName) || !syncDatenLeseText(ein, gelesen.mSzenarioName)
      || !syncDatenLeseWort(ein, gelesen.mSchwierigkeitsGrad) || !(ein >> gelesen.mMaximaleSpielerAnzahl)
      || !syncDatenLeseText(ein, gelesen.mAufgabenText))
    return ein;
  // Sorting copies makes the comparison independent of order, while gelesen keeps the order as
  // sent. Rot Rot Gruen Blau sorts to Blau Gruen Rot Rot, which differs from Blau Gelb Gruen Rot.
  std::array<std::string, TDaten::mcSitze> farben = gelesen.mFarbReihenfolge;
  std::array<std::string, TDaten::mcSitze> bekannt = TDaten::getFarbNamen();
  std::sort(farben.begin(), farben.end());
  std::sort(bekannt.begin(), bekannt.end());
  if (farben != bekannt)
  {
    syncDatenFehler(ein, "die Farbfolge nennt nicht jede der vier Farben einmal");
    return ein;
  }
  if (!syncDatenIstReinerDateiName(gelesen.mMapBildDateiName.getText()))
  {
    syncDatenFehler(ein, "das Kartenbild nennt einen Ordner");
    return ein;
  }
  if (gelesen.mMaximaleSpielerAnzahl < -1 || gelesen.mMaximaleSpielerAnzahl > TDaten::mcSitze)
  {
    syncDatenFehler(ein, "mehr Spieler als Sitze");
    return ein;
  }
  // On every earlier return daten keeps its former value.
  daten = gelesen;
  return ein;
}
