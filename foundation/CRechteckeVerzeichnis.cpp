/*
 * Reads named layout rectangles from two text files into one register that all instances share,
 * and writes that register back in the same form. Construction triggers the loading; lookups,
 * changes and saving then go straight to the shared state, so a change made through one instance
 * is seen by the others. An entry is parsed into local variables first and reaches the register
 * only when it is complete and in range.
 */
#include "foundation/CRechteckeVerzeichnis.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "foundation/TRegister.h"

namespace
{
struct SVerzeichnis
{
  TRegister<std::string, CFloatRechteck> mRechteckeRegister;
  bool mSchonGeladen = false;
};

// Built on the first call, so it is ready even when the constructor of another static object asks
// for it.
SVerzeichnis & verzeichnis()
{
  static SVerzeichnis v;
  return v;
}
} // namespace

CRechteckeVerzeichnis::CRechteckeVerzeichnis()
{
  if (verzeichnis().mSchonGeladen)
    return;
  // The order matters: set replaces an earlier rectangle of the same name, so the user's file has
  // to come second.
  lade(CDateiName(std::string(getAutoDateiName())));
  lade(CDateiName(std::string(getBenutzerDateiName())));
}

void CRechteckeVerzeichnis::lade(const CDateiName & datei)
{
  if (!datei.existiertDatei())
  {
    if (CDatei::pruefe(datei.getName()) != CDatei::EZustand::Fehlt)
      CLog::fehler("Ausmasse: " + CDatei::zustandsText(datei.getName()));
    return;
  }
  CDatei ein(datei);
  if (!ein.is_open())
  {
    CLog::fehler("Ausmasse: " + CDatei::anzeigeName(datei.getName()) + " ist nicht lesbar");
    return;
  }
  SVerzeichnis & v = verzeichnis();
  // Raised before parsing, so a file with broken entries counts as loaded too and a later
  // construction does not read over rectangles changed by setRechteck.
  v.mSchonGeladen = true;
  CListenText text = CListenText::ausStrom(ein, "Ausmasse: " + CDatei::anzeigeName(datei.getName()));
  std::string name;
  CFloatRechteck rechteck;
  // A bad entry is logged with its line and name and skipped; the others are kept. The rectangles are
  // shares of the screen in percent: a value far beyond it is a digit lost or added in an edit.
  const auto imBereich = [](float wert) { return leseKommazahlVerstoss(wert, -1000.0, 1000.0, "").empty(); };
  // The first callback parses an entry into name and rechteck, the second stores these same
  // variables; both therefore live outside the callbacks.
  const SListenBericht bericht = text.leseListe(
    '}',
    [&](std::istream & zeile, std::string & schluessel) {
      char gleich = 0;
      rechteck = CFloatRechteck();
      // The name ends at the first blank and is handed out before the rest is parsed, so it is
      // known even if the numbers fail. "Menu = (10,20,30,40)" gives the name "Menu" and the marks
      // "=(,,,)".
      const bool gelesen = static_cast<bool>(zeile >> name);
      schluessel = name;
      // "= (links,oben,breite,hoehe)": the marks are taken whatever they are; one other than the
      // conventional character is named with its line.
      char auf = 0, t1 = 0, t2 = 0, t3 = 0, zu = 0;
      float links = 0.0f, oben = 0.0f, breite = 0.0f, hoehe = 0.0f;
      if (!gelesen || !(zeile >> gleich >> auf >> links >> t1 >> oben >> t2 >> breite >> t3 >> hoehe >> zu))
        return false;
      if (std::string{gleich, auf, t1, t2, t3, zu} != "=(,,,)")
        CLog::fehler(text.getName() + ", Zeile " + std::to_string(text.getZeile()) + ": \"" + name.substr(0, 80) +
                     "\" hat die Zeichen \"" + std::string{gleich, auf, t1, t2, t3, zu} +
                      "\" statt \"=(,,,)\"; gelesen wie diese");
      rechteck = CFloatRechteck(links, oben, breite, hoehe);
      return imBereich(links) && imBereich(oben) && imBereich(breite) && imBereich(hoehe);
    },
    [&]() { v.mRechteckeRegister.set(name, rechteck); });
  if (bericht.mEnde == EListenEnde::Geschlossen)
    text.pruefeEnde();
}

bool CRechteckeVerzeichnis::speicher(const CDateiName & datei) const
{
  CDatei aus;
  aus.openForWrite(datei);
  if (!aus.is_open())
    return false;
  aus << "\n{\n";
  // The blank after the name is required: lade reads up to the next blank, so "Menu=(1,2,3,4)"
  // would become a name as a whole.
  for (const auto & [name, rechteck] : verzeichnis().mRechteckeRegister)
    aus << name << " = " << rechteck << '\n';
  aus << "\n}\n";
  // Closed before the test, because buffered output is written out here and a full disk may show
  // only now.
  aus.close();
  if (aus.fail())
  {
    CLog::fehler("Ausmasse: " + datei.getName() + " konnte nicht vollstaendig geschrieben werden");
    return false;
  }
  return true;
}

CFloatRechteck CRechteckeVerzeichnis::getRechteck(const std::string & name) const
{
  return verzeichnis().mRechteckeRegister.get(name);
}

void CRechteckeVerzeichnis::setRechteck(const std::string & name, const CFloatRechteck & rechteck)
{
  verzeichnis().mRechteckeRegister.set(name, rechteck);
}

int CRechteckeVerzeichnis::size() const { return verzeichnis().mRechteckeRegister.size(); }

bool CRechteckeVerzeichnis::istGeladen() { return verzeichnis().mSchonGeladen; }

// Assigning a fresh state also lowers the loaded flag, so the next construction reads the files
// again.
void CRechteckeVerzeichnis::zuruecksetzen() { verzeichnis() = SVerzeichnis(); }
