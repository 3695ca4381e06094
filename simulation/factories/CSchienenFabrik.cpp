/*
 * Keeps the rail types read from one configuration stream and makes rails placed on map fields.
 * Loading empties the factory first, then adds the records one by one, each also entering the rail
 * type registry. Look-ups walk the list of loaded types. Making a rail leaves creating, listing
 * and announcing it to the base class and sets its field afterwards.
 */
#include "simulation/factories/CSchienenFabrik.h"

#include "foundation/LeseRegel.h"

#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/ZufallSimu.h"
#include "simulation/map/CMapIterator.h"

#include <istream>
#include <vector>

CSchienenFabrik::CSchienenFabrik() { setSchienenFabrik(this); }

CSchienenFabrik::~CSchienenFabrik()
{
  // Another factory may have registered itself since; its entry must not be cleared.
  if (mpSchienenFabrik == this)
    setSchienenFabrik(nullptr);
}

CSchienenTyp & CSchienenFabrik::fuegePrototypHinzu(std::unique_ptr<CSchienenTyp> typ)
{
  return *fuegePrototypHinzu(typ.release());
}

CSchienenTyp * CSchienenFabrik::fuegePrototypHinzu(CSchienenTyp * typ)
{
  CSchienenTyp::registriere(*typ);
  return TBasis::fuegePrototypHinzu(typ);
}

// Hides the base class's getPrototyp, so an unknown name gives null instead of an attempt to read
// a type file.
CSchienenTyp * CSchienenFabrik::getPrototyp(const std::string & name) const
{
  for (CSchienenTyp * typ : getPrototypListe())
    if (typ->getName() == name)
      return typ;
  return nullptr;
}

CSchiene & CSchienenFabrik::produziere(const CSchienenTyp & typ, const CMapIterator & feld)
{
  CSchiene * schiene = TBasis::produziere(typ);
  schiene->setMapIterator(feld);
  return *schiene;
}

CSchiene * CSchienenFabrik::produziere(const std::string & name, const CMapIterator & feld)
{
  const CSchienenTyp * typ = getPrototyp(name);
  if (typ == nullptr)
  {
    CLog::fehler("Schienenfabrik: keinen Schienentyp \"" + name + "\"; keine Schiene");
    return nullptr;
  }
  return &produziere(*typ, feld);
}

const CSchienenTyp * CSchienenFabrik::getPrototypDerAnfaengtMit(const std::string & anfang,
                                                               const CFloatVektor2D & punkt) const
{
  std::vector<const CSchienenTyp *> kandidaten;
  for (const CSchienenTyp * typ : getPrototypListe())
    if (typ->getName().size() >= anfang.size() && typ->getName().compare(0, anfang.size(), anfang) == 0 &&
        typ->getLaenge() > 0 && typ->getAnfangsPunkt() == punkt)
      kandidaten.push_back(typ);
  // Leaves before the draw, so a search without candidates does not advance the random stream.
  if (kandidaten.empty())
    return nullptr;
  const int r = getNaechsterZufallSimu("CSchienenFabrik::getPrototypDerAnfaengtMit");
  // With r = 7 and three candidates the remainder is 1, which picks the second.
  return kandidaten[static_cast<std::size_t>(r) % kandidaten.size()];
}

bool CSchienenFabrik::ladePrototypen(std::istream & ein, const std::string & quelle)
{
  // Rails go first, so that listeners of the recycle event are called while the rail types still
  // exist.
  loescheAlleProdukte();
  loescheAllePrototypen();
  mQuelle = quelle;
  const CLeseQuelle leseQuelle(quelle, "Schienentypen");
  // The opening mark is any character; another than "{" is named with its line.
  const bool ganz = leseUngepruefteMarke(ein, '{', "die Schienentypen") && leseEintraegeBisSchluss(ein, "die Schienentypen", [&]() {
    // A brace lost in a record fails its points' reader without a word: its line is named then.
    const CStummerFehlerWaechter waechter(ein);
    auto typ = std::make_unique<CSchienenTyp>(ein);
    if (ein.fail() || typ->getName().empty())
    {
      waechter.pruefe(ein, "der Schienentyp " + typ->getName().substr(0, 80));
      CLog::fehler("Schienentypen " + quelle + ": Eintrag \"" + typ->getName() + "\" bricht ab; Lesen beendet");
      // The broken record is never listed: typ still owns it and deletes it on this return, and
      // false ends the list.
      return false;
    }
    fuegePrototypHinzu(std::move(typ));
    return true;
  });
  if (ganz)
    meldeUngelesenenRest(ein, "die Schienentypen");
  if (!ganz)
  {
    CLog::fehler("Schienentypen " + quelle + ": fehlt oder ist fehlerhaft; " +
                 std::to_string(getPrototypListe().size()) + " Schienentypen gelesen");
    return false;
  }
  return true;
}
