#include "foundation/CRechteckeVerzeichnis.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/TRegister.h"

namespace
{
struct SVerzeichnis
{
  TRegister<std::string, CFloatRechteck> mRechteckeRegister;
  bool mSchonGeladen = false;
};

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
  lade(CDateiName(std::string(getAutoDateiName())));
  lade(CDateiName(std::string(getBenutzerDateiName())));
}

void CRechteckeVerzeichnis::lade(const CDateiName & datei)
{
  if (!datei.existiertDatei())
    return;
  CDatei ein(datei);
  if (!ein.is_open())
  {
    CLog::fehler("Ausmasse: " + datei.getName() + " kann nicht gelesen werden");
    return;
  }
  SVerzeichnis & v = verzeichnis();
  v.mSchonGeladen = true;
  std::string name;
  const EListenEnde ende = leseKlammerListe(ein, [&]() {
    name.clear();
    char gleich = 0;
    CFloatRechteck rechteck;
    if (!(ein >> name >> gleich >> rechteck))
      return false;
    v.mRechteckeRegister.set(name, rechteck);
    return true;
  });
  // What was read before a fault is kept.
  if (ende == EListenEnde::EintragUnlesbar)
    CLog::fehler("Ausmasse: " + datei.getName() + " hat einen unlesbaren Eintrag" +
                 (name.empty() ? std::string() : " bei \"" + name + "\"") + "; der Rest wird uebergangen");
  else if (ende == EListenEnde::EingabeZuEnde)
    CLog::fehler("Ausmasse: " + datei.getName() + " endet vor der schliessenden Klammer");
}

bool CRechteckeVerzeichnis::speicher(const CDateiName & datei) const
{
  CDatei aus;
  aus.openForWrite(datei);
  if (!aus.is_open())
    return false;
  aus << "\n{\n";
  for (const auto & [name, rechteck] : verzeichnis().mRechteckeRegister)
    aus << name << " = " << rechteck << '\n';
  aus << "\n}\n";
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

void CRechteckeVerzeichnis::zuruecksetzen() { verzeichnis() = SVerzeichnis(); }
