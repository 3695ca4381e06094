/*
 * Maps type names to graphics records and icons, and has still pictures loaded before they are
 * drawn. The constructor reads the list first, then serves the buildings already there, then
 * registers for new ones; the destructor undoes this starting with the registration. Lookups only
 * search the two maps and hand out pointers that the collection keeps owning.
 */
#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "foundation/LeseRegel.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/CNorveltManager.h"

#include <string>


CGebaeudeGrafikDatenSammlung::CGebaeudeGrafikDatenSammlung()
{
  // Must come first: wennGebaeudeWurdeErstellt looks up its record in the map filled here.
  lade();
  if (!existiertGebaeudeFabrik())
    return;
  for (CGebaeude * gebaeude : getGebaeudeFabrik().getProduktListe())
    if (gebaeude != nullptr)
      wennGebaeudeWurdeErstellt(*gebaeude);
  // The handler keeps a pointer to this object, so the registration must end before the object
  // does.
  mpBehandler = std::make_unique<CEreignisBehandler1<CGebaeudeGrafikDatenSammlung, IGebaeude &>>(
    this, &CGebaeudeGrafikDatenSammlung::wennGebaeudeWurdeErstellt);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWurdeErstellt(mpBehandler.get());
}

CGebaeudeGrafikDatenSammlung::~CGebaeudeGrafikDatenSammlung()
{
  // Unregistering comes before the reset, or the factory would be left with a pointer to a
  // destroyed handler.
  if (mpBehandler)
    CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWurdeErstellt(mpBehandler.get());
  mpBehandler.reset();
  mDaten.clear();
  for (auto & [name, ikone] : mIkonen)
    getNorveltManager().getGrafikEngine()->recycleGrafikObjekt(ikone);
  mIkonen.clear();
}

void CGebaeudeGrafikDatenSammlung::lade()
{
  const CDateiName name{std::string(getDateiName())};
  CDatei datei(name);
  if (!datei.is_open())
  {
    CLog::warnung(name.getName() + " fehlt oder ist leer; Gebaeude erscheinen ohne Grafik");
    return;
  }
  const CLeseQuelle quelle(name.getName(), "Gebaeudegrafik");
  std::string ueberschrift; // any word, as the file has always been read
  const bool ganz =
    lesePflichtWort(datei, ueberschrift, "die Ueberschrift") &&
    leseUngepruefteMarke(datei, '{', "die Gebaeudegrafikliste") &&
    leseEintraegeBisSchluss(datei, "die Gebaeudegrafikliste", [&]() {
      std::string typ;
      CDateiName grafikDatei;
      CDateiName ikonDatei;
      if (!leseUngeprueftenText(datei, typ, "der Gebaeudetyp") || !(datei >> grafikDatei >> ikonDatei))
        return false;
      // One bad name drops the whole entry, record and icon alike. All three values have been read
      // by now, so the next entry can follow.
      if (!CGebaeudeGrafikDaten::istDateiNameImDatenBaum(grafikDatei.getName()) ||
          !CGebaeudeGrafikDaten::istDateiNameImDatenBaum(ikonDatei.getName()))
      {
        meldeEintragsFehler(datei, "die Dateien von \"" + typ.substr(0, 80) + "\" liegen ausserhalb der Daten");
        return true;
      }
      if (mDaten.find(typ) == mDaten.end())
        mDaten.emplace(typ, std::make_unique<CGebaeudeGrafikDaten>(grafikDatei));
      // Looking first matters here: emplace on a taken name would discard the pointer to a freshly
      // loaded icon, and nobody would give it back to the engine.
      if (mIkonen.find(typ) == mIkonen.end())
        mIkonen.emplace(typ, &getNorveltManager().getGrafikEngine()->produziereGrafikObjektAusDatei(ikonDatei, 0, true, nullptr));
      return true;
    }, '}', "");
  if (ganz)
    meldeUngelesenenRest(datei, "die Gebaeudegrafikliste");
  else
    CLog::fehler(name.getName() + " ist nicht ganz lesbar; es gelten die ersten " + std::to_string(mDaten.size()) +
                 " Eintraege");
}

CGebaeudeGrafikDaten * CGebaeudeGrafikDatenSammlung::getGebaeudeGrafikDaten(const std::string & typName) const
{
  const auto eintrag = mDaten.find(typName);
  return eintrag == mDaten.end() ? nullptr : eintrag->second.get();
}

CGebaeudeGrafikDaten * CGebaeudeGrafikDatenSammlung::getGebaeudeGrafikDaten(const CGebaeudeTyp & typ) const
{
  return getGebaeudeGrafikDaten(typ.getName());
}

IGrafikObjekt * CGebaeudeGrafikDatenSammlung::getIkonGrafik(const CGebaeudeTyp & typ) const
{
  const auto eintrag = mIkonen.find(typ.getName());
  return eintrag == mIkonen.end() ? nullptr : eintrag->second;
}

// The returned picture is ignored; only the loading counts. For a second building of the same type
// the record's flag ends the call at once. A "ggd" file brings its animations in along with the
// picture.
void CGebaeudeGrafikDatenSammlung::wennGebaeudeWurdeErstellt(IGebaeude & gebaeude)
{
  if (CGebaeudeGrafikDaten * daten = getGebaeudeGrafikDaten(gebaeude.getGebaeudeTyp()))
    daten->getGrundGrafik();
}
