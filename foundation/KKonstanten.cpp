#include "foundation/KKonstanten.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"


struct KKonstanten::SListen
{
  TRegister<std::string, int> mIntListe;
  TRegister<std::string, float> mFloatListe;
  std::set<std::string> mNamenDieNichtBenutztWurden;
  bool mGeladen = false;
  bool mDateiGelesen = false;
};

KKonstanten::SListen & KKonstanten::listen()
{
  static SListen listen;
  return listen;
}

namespace
{
// One block: a heading word, "{", entries "name = value", "}". A bad entry is logged with its line
// and name and skipped; the block goes on. False when the block ends before its closing brace.
template <typename TWert>
bool leseKonstantenBlock(CListenText & text, TRegister<std::string, TWert> & liste)
{
  std::string ueberschrift;
  text.leseWort(ueberschrift);
  return leseZuordnungsListe(text, liste).mEnde == EListenEnde::Geschlossen;
}

// The registered value, which counts as used from now on; the default when the file lacks the name.
template <typename TWert>
TWert frage(const TRegister<std::string, TWert> & liste, std::set<std::string> & unbenutzt, const std::string & name,
            TWert standard)
{
  if (!liste.existiert(name))
    return standard;
  unbenutzt.erase(name);
  return liste.get(name);
}
} // namespace

void KKonstanten::ladeListen()
{
  SListen & l = listen();
  if (l.mGeladen)
    return;
  l.mGeladen = true;
  // Taken as written, relative to the working directory: no path variables for the constants.
  // A missing file is no error (the defaults hold); one that cannot be read is reported.
  if (!existiertDatei(getDateiName()))
  {
    if (CDatei::pruefe(getDateiName()) != CDatei::EZustand::Fehlt)
      CLog::fehler(CDatei::zustandsText(getDateiName()) + "; es gelten die eingebauten Konstanten");
    return;
  }
  CDatei datei;
  datei.oeffneLesend(getDateiName());
  l.mDateiGelesen = datei.is_open();
  CListenText text = CListenText::ausStrom(datei, CDatei::anzeigeName(getDateiName()));
  if (!leseKonstantenBlock(text, l.mIntListe) || !leseKonstantenBlock(text, l.mFloatListe))
    CLog::schreibeBeimLaden(CLog::EStufe::Fehler, text.getName() + ": fehlerhafter Block; gelesen wurden " + std::to_string(l.mIntListe.size()) +
                 " ganzzahlige und " + std::to_string(l.mFloatListe.size()) + " Fliesskomma-Konstanten");
  for (const auto & [name, wert] : l.mIntListe)
    l.mNamenDieNichtBenutztWurden.insert(name);
  for (const auto & [name, wert] : l.mFloatListe)
    l.mNamenDieNichtBenutztWurden.insert(name);
}

int KKonstanten::getAnzahlIntKonstanten()
{
  ladeListen();
  return listen().mIntListe.size();
}

int KKonstanten::getAnzahlFloatKonstanten()
{
  ladeListen();
  return listen().mFloatListe.size();
}

bool KKonstanten::istDateiGelesen()
{
  ladeListen();
  return listen().mDateiGelesen;
}

namespace
{
unsigned & stand()
{
  static unsigned zaehler = 1;
  return zaehler;
}
} // namespace

void KKonstanten::zuruecksetzen()
{
  listen() = SListen();
  ++stand();
}

unsigned KKonstanten::getStand() { return stand(); }

int KKonstanten::getInt(const std::string & name, int standard)
{
  ladeListen();
  SListen & l = listen();
  return frage(l.mIntListe, l.mNamenDieNichtBenutztWurden, name, standard);
}

float KKonstanten::getFloat(const std::string & name, float standard)
{
  ladeListen();
  SListen & l = listen();
  return frage(l.mFloatListe, l.mNamenDieNichtBenutztWurden, name, standard);
}

int KKonstanten::getIntMindestens(const std::string & name, int standard, int minimum)
{
  const int wert = getInt(name, standard);
  if (wert >= minimum)
    return wert;
  CLog::schreibeBeimLaden(CLog::EStufe::Fehler, std::string(getDateiName()) + ": " + name + " = " + std::to_string(wert) + " ist kleiner als " +
               std::to_string(minimum) + "; es gilt der Vorgabewert " + std::to_string(standard));
  return standard;
}

const std::set<std::string> & KKonstanten::getNamenDieNichtBenutztWurden()
{
  ladeListen();
  return listen().mNamenDieNichtBenutztWurden;
}
