#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/CText.h"
#include "graphics/IGrafik.h"
#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/CNorveltManager.h"

namespace
{
// "LeererDateiname" stands for no file.
CDateiName leseGebaeudeGrafikDateiName(const std::string & wort)
{
  return CDateiName(wort == "LeererDateiname" ? std::string() : wort);
}
} // namespace

CGebaeudeGrafikDatenSammlung::CGebaeudeGrafikDatenSammlung()
{
  lade();
  if (!existiertGebaeudeFabrik())
    return;
  for (CGebaeude * gebaeude : getGebaeudeFabrik().getProduktListe())
    if (gebaeude != nullptr)
      wennGebaeudeWurdeErstellt(*gebaeude);
  mpBehandler = std::make_unique<CEreignisBehandler1<CGebaeudeGrafikDatenSammlung, IGebaeude &>>(
    this, &CGebaeudeGrafikDatenSammlung::wennGebaeudeWurdeErstellt);
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWurdeErstellt(mpBehandler.get());
}

CGebaeudeGrafikDatenSammlung::~CGebaeudeGrafikDatenSammlung()
{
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
  std::string titel;
  char zeichen = 0;
  if (!(datei >> titel) || !(datei >> zeichen))
  {
    CLog::warnung(name.getName() + " fehlt oder ist leer; Gebaeude erscheinen ohne Grafik");
    return;
  }
  while (datei >> zeichen && zeichen != '}')
  {
    datei.unget();
    CText typ;
    std::string grafikDatei;
    std::string ikonDatei;
    if (!(datei >> typ >> grafikDatei >> ikonDatei))
      break;
    if (!CGebaeudeGrafikDaten::istDateiNameImDatenBaum(grafikDatei) ||
        !CGebaeudeGrafikDaten::istDateiNameImDatenBaum(ikonDatei))
    {
      CLog::fehler(name.getName() + ": die Dateien von \"" + typ.getText() + "\" liegen ausserhalb der Daten");
      continue;
    }
    if (mDaten.find(typ.getText()) == mDaten.end())
      mDaten.emplace(typ.getText(), std::make_unique<CGebaeudeGrafikDaten>(leseGebaeudeGrafikDateiName(grafikDatei)));
    if (mIkonen.find(typ.getText()) == mIkonen.end())
      mIkonen.emplace(typ.getText(), &getNorveltManager().getGrafikEngine()->produziereGrafikObjektAusDatei(
                             leseGebaeudeGrafikDateiName(ikonDatei), 0, true, nullptr));
  }
  if (zeichen != '}')
    CLog::fehler(name.getName() + " endet vor der schliessenden Klammer; es gelten die ersten " +
                 std::to_string(mDaten.size()) + " Eintraege");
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

void CGebaeudeGrafikDatenSammlung::wennGebaeudeWurdeErstellt(IGebaeude & gebaeude)
{
  if (CGebaeudeGrafikDaten * daten = getGebaeudeGrafikDaten(gebaeude.getGebaeudeTyp()))
    daten->getGrundGrafik();
}
