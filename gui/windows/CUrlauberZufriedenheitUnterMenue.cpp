/*
 * Shows a guest's satisfaction as pictures: aktualisiere() reads each value and lets an icon set,
 * such as the smileys, pick the picture for it. The two demand symbols work differently, as
 * anspruchHoch() and anspruchMittel() first rank the four demand groups and the result then
 * indexes the page's own icon arrays. The constructor loads the pictures before it creates the
 * views that show them, and the destructor detaches the views before it recycles those pictures.
 * Events about needs and satisfaction trigger a new run of aktualisiere() for the shown guest.
 */
#include "gui/windows/CUrlauberZufriedenheitUnterMenue.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/guests/CUrlauber.h"

namespace
{
// Picture names of the demand groups, by EAnspruchGruppe.
constexpr const char * kAnspruchGruppenNamen[4] = {"fitness", "kultur", "szene", "familie"};
} // namespace

CUrlauberZufriedenheitUnterMenue::CUrlauberZufriedenheitUnterMenue(const CViewRechteck & rechteck)
  : AUrlauberIkonenUnterMenue(rechteck)
{
  erstelleGrafikObjekt(&mpHintergrund, "%Ingamemenue%urlauber/urlauberzufriedenheit.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrundAnzeige, "UIFZUF_Hintergrund", mpHintergrund, this);
  // Loaded in the order fitness, family, culture, scene, first the high then the medium ones.
  for (const char * stufe : {"hoch", "mittel"})
    for (EAnspruchGruppe g : {AG_Fitness, AG_Familie, AG_Kultur, AG_Szene})
    {
      // The group value indexes both the icon array and the name table, so the enum and
      // kAnspruchGruppenNamen must keep the same order. AG_Familie is 3, for example, and with
      // "hoch" it loads "ikon_familie_hoch.png" into slot 3. The level is wrapped in a std::string
      // because comparing the bare pointer would compare addresses.
      IGrafikObjekt ** ziel = std::string(stufe) == "hoch" ? &mpAnspruchHochIkonen[g] : &mpAnspruchMittelIkonen[g];
      erstelleGrafikObjekt(ziel, std::string("%Ingamemenue%allgemein/ikon_") + kAnspruchGruppenNamen[g] + "_" + stufe +
                                   ".png");
    }
  erstelleGrafikObjekt(&mpWeltIkon, "%Ingamemenue%allgemein/ikon_welt.png");
  erstelleGrafikObjekt(&mpQualitaetsIkon, "%Ingamemenue%allgemein/ikon_qualitaet.png");

  erstelleKomfortAnzeige("UIFZUF_Sterne");
  erstelleUrlauberKnopf("UIFZUF_Urlauber");

  erstelleTextAnzeigeObjekt(&mpTitel, "UIF_TextUeberschrift", CUText("Urlauberzufriedenheit").getText(), 0x21,
                            0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpProzent, "UIFZUF_TextZufriedenheitProzent", L"100%", 0, 0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpName, "UIFZUF_Name", CUText("Name des Urlaubers").getText(), 0, 0xFFFFFFFFu, 1);

  // Views that depend on the guest's ratings start with the empty picture and get their real one
  // in aktualisiere(). The setting and quality symbols are fixed and keep the picture given here.
  erstelleGrafikAnzeigeObjekt(&mpZufriedenheitsAnzeige, "UIFZUF_ZufriedenheitSymbol", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpGebaeudeAnzeige, "UIFZUF_GebaeudeZufriedenheit", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpAnspruchAnzeige, "UIFZUF_AnspruchZufriedenheit", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpAnspruchHochAnzeige, "UIFZUF_AnspruchHoch", mpAnspruchMittelIkonen[AG_Szene], this);
  erstelleGrafikAnzeigeObjekt(&mpAnspruchMittelAnzeige, "UIFZUF_AnspruchMittel", mpAnspruchMittelIkonen[AG_Szene],
                              this);
  erstelleGrafikAnzeigeObjekt(&mpWeltSymbolAnzeige, "UIFZUF_WeltSymbol", mpWeltIkon, this);
  erstelleGrafikAnzeigeObjekt(&mpWeltAnzeige, "UIFZUF_WeltZufriedenheit", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpQualitaetsAnzeige, "UIFZUF_QualitaetsZufriedenheit", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpQualitaetsSymbolAnzeige, "UIFZUF_QualitaetsSymbol", mpQualitaetsIkon, this);
  erstelleGrafikAnzeigeObjekt(&mpHotelAnzeige, "UIFZUF_HotelSymbol", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpHungerAnzeige, "UIFZUF_HungerSymbol", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpSportAnzeige, "UIFZUF_SportSymbol", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpSpassAnzeige, "UIFZUF_SpassSymbol", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpAbenteuerAnzeige, "UIFZUF_AbenteuerSymbol", mpLeereGrafik, this);
  erstelleGrafikAnzeigeObjekt(&mpErholungAnzeige, "UIFZUF_ErholungSymbol", mpLeereGrafik, this);

  // The handler is registered for the events of every guest; wennUrlauberVeraendert() picks out
  // the shown one.
  mpUrlauberBehandler = std::make_unique<CEreignisBehandler1<CUrlauberZufriedenheitUnterMenue, CUrlauber *>>(
    this, &CUrlauberZufriedenheitUnterMenue::wennUrlauberVeraendert);
  CUrlauber::anmeldenAnVeraenderungBeduerfnisWerte(mpUrlauberBehandler.get());
  CUrlauber::anmeldenAnVeraenderungZufriedenheit(mpUrlauberBehandler.get());
}

CUrlauberZufriedenheitUnterMenue::~CUrlauberZufriedenheitUnterMenue()
{
  // Unregistering comes before the reset, as the events would otherwise keep a pointer to a freed
  // handler.
  CUrlauber::abmeldenVonVeraenderungBeduerfnisWerte(mpUrlauberBehandler.get());
  CUrlauber::abmeldenVonVeraenderungZufriedenheit(mpUrlauberBehandler.get());
  mpUrlauberBehandler.reset();
  // The views share pictures with the page: each lets go of its picture before it goes.
  for (CHintergrundGrafikDekorierer * anzeige :
       {mpZufriedenheitsAnzeige, mpHotelAnzeige, mpHungerAnzeige, mpSportAnzeige, mpSpassAnzeige, mpAbenteuerAnzeige,
        mpErholungAnzeige, mpGebaeudeAnzeige, mpAnspruchAnzeige, mpAnspruchHochAnzeige, mpAnspruchMittelAnzeige,
        mpWeltSymbolAnzeige, mpWeltAnzeige, mpQualitaetsAnzeige, mpQualitaetsSymbolAnzeige})
  {
    anzeige->setHintergrundGrafik(nullptr);
    entferne(anzeige);
  }
  // Without the manager there is no way to the graphics engine, so the pictures are not recycled
  // in that case. The views have been detached and removed by then either way.
  if (!existiertPavrinManager())
    return;
  IGrafik * grafik = getPavrinManager().getGrafikEngine();
  // Runs over the values of EAnspruchGruppe, 0 to 3, so a further group would need this bound and
  // the array sizes changed together.
  for (int g = 0; g < 4; ++g)
  {
    grafik->recycleGrafikObjekt(mpAnspruchHochIkonen[g]);
    grafik->recycleGrafikObjekt(mpAnspruchMittelIkonen[g]);
  }
  grafik->recycleGrafikObjekt(mpWeltIkon);
  grafik->recycleGrafikObjekt(mpQualitaetsIkon);
}

namespace
{
// Plain maximum of the four demand values. It returns the value and not the group, because
// anspruchMittel() needs it as an upper limit and ties are settled separately.
int zufriedenheitsSeiteHoechsterAnspruch(const TAnsprueche<int> & ansprueche)
{
  using E = CUrlauberZufriedenheitUnterMenue;
  int m = ansprueche.get(E::AG_Szene);
  for (int wert : {ansprueche.get(E::AG_Familie), ansprueche.get(E::AG_Fitness), ansprueche.get(E::AG_Kultur)})
    if (wert > m)
      m = wert;
  return m;
}

// The group with that value; on a tie family before fitness before scene before culture.
CUrlauberZufriedenheitUnterMenue::EAnspruchGruppe zufriedenheitsSeiteGruppeMit(const TAnsprueche<int> & ansprueche,
                                                                               int wert)
{
  using E = CUrlauberZufriedenheitUnterMenue;
  // The order of this list is the tie rule. Culture is not compared at all: it is the answer when
  // none of the other three has the value, which also covers a value that no group has.
  for (E::EAnspruchGruppe gruppe : {E::AG_Familie, E::AG_Fitness, E::AG_Szene})
    if (ansprueche.get(gruppe) == wert)
      return gruppe;
  return E::AG_Kultur;
}
} // namespace

CUrlauberZufriedenheitUnterMenue::EAnspruchGruppe
CUrlauberZufriedenheitUnterMenue::anspruchHoch(const TAnsprueche<int> & ansprueche)
{
  // With fitness 40, culture 70, scene 70 and family 20 the maximum is 70. Family and fitness do
  // not match, scene does, so scene wins over culture.
  return zufriedenheitsSeiteGruppeMit(ansprueche, zufriedenheitsSeiteHoechsterAnspruch(ansprueche));
}

CUrlauberZufriedenheitUnterMenue::EAnspruchGruppe
CUrlauberZufriedenheitUnterMenue::anspruchMittel(const TAnsprueche<int> & ansprueche)
{
  // With fitness 40, culture 70, scene 70 and family 20 the maximum is 70. Family sets the second
  // value to 20, fitness raises it to 40, and culture and scene are skipped for being equal to the
  // maximum. The result is fitness.
  const int m = zufriedenheitsSeiteHoechsterAnspruch(ansprueche);
  // Family is taken below the maximum without comparing, the others only when they raise the value.
  const int a = ansprueche.get(AG_Familie);
  // Stays 0 when all four values are equal. With 50 everywhere, no group matches 0 and the lookup
  // falls through to culture, while anspruchHoch() gives family for the same guest.
  int zweiter = 0;
  if (a < m)
    zweiter = a;
  // Both comparisons are strict: a value equal to the maximum belongs to the strongest group and
  // must not count as second, even if several groups share it.
  for (int wert : {ansprueche.get(AG_Fitness), ansprueche.get(AG_Kultur), ansprueche.get(AG_Szene)})
    if (wert < m && wert > zweiter)
      zweiter = wert;
  return zufriedenheitsSeiteGruppeMit(ansprueche, zweiter);
}

void CUrlauberZufriedenheitUnterMenue::aktualisiere()
{
  // Runs before the null check, so the base's part is refreshed even without a guest. The page's
  // own views then keep what they showed last.
  AUrlauberIkonenUnterMenue::aktualisiere();
  const CUrlauber * urlauber = getUrlauber();
  if (urlauber == nullptr)
    return;
  // The name goes through CUText like the fixed captions, so it is treated as a text key and not
  // shown directly.
  mpName->setText(CUText(urlauber->getName()).getText());
  // The overall value is a whole number and feeds both the smiley and the percentage, so the two
  // cannot disagree. The cast is only there for the icon choice, which the partial ratings below
  // enter as they are.
  const int zufriedenheit = urlauber->getZufriedenheit();
  mpZufriedenheitsAnzeige->setHintergrundGrafik(mSmileys.fuerWert(static_cast<float>(zufriedenheit)));
  mpProzent->setText(Int2WString(zufriedenheit) + L"%");
  mpHotelAnzeige->setHintergrundGrafik(mHotelIkonen.fuerWert(urlauber->getHotelZufriedenheit()));
  // The needs are read by bare index: 0 hunger, 1 sport, 2 recovery, 3 fun, 4 adventure. The lines
  // do not follow that order, so index and icon set have to be changed as a pair.
  const TBeduerfnisse<float> & beduerfnisse = urlauber->getBeduerfnisWerte();
  mpHungerAnzeige->setHintergrundGrafik(mHungerIkonen.fuerWert(beduerfnisse.get(0)));
  mpSportAnzeige->setHintergrundGrafik(mSportIkonen.fuerWert(beduerfnisse.get(1)));
  mpSpassAnzeige->setHintergrundGrafik(mSpassIkonen.fuerWert(beduerfnisse.get(3)));
  mpErholungAnzeige->setHintergrundGrafik(mErholungIkonen.fuerWert(beduerfnisse.get(2)));
  mpAbenteuerAnzeige->setHintergrundGrafik(mAbenteuerIkonen.fuerWert(beduerfnisse.get(4)));
  mpGebaeudeAnzeige->setHintergrundGrafik(mSmileys.fuerWert(urlauber->getGebaeudeZufriedenheit()));
  mpAnspruchAnzeige->setHintergrundGrafik(mSmileys.fuerWert(urlauber->getAnspruchZufriedenheit()));
  mpWeltAnzeige->setHintergrundGrafik(mSmileys.fuerWert(urlauber->getWeltenZufriedenheit()));
  mpQualitaetsAnzeige->setHintergrundGrafik(mSmileys.fuerWert(urlauber->getQualitaetsZufriedenheit()));
  // The two symbols use different arrays: the strongest group takes its picture from the high set
  // and the second one from the medium set. Both functions return an enum value from 0 to 3, which
  // fits the four slots.
  mpAnspruchHochAnzeige->setHintergrundGrafik(mpAnspruchHochIkonen[anspruchHoch(urlauber->getAnsprueche())]);
  mpAnspruchMittelAnzeige->setHintergrundGrafik(mpAnspruchMittelIkonen[anspruchMittel(urlauber->getAnsprueche())]);
}

void CUrlauberZufriedenheitUnterMenue::wennUrlauberVeraendert(CUrlauber * urlauber)
{
  // A null report is rejected first, since it would otherwise equal the null of a page without a
  // guest.
  if (urlauber != nullptr && urlauber == getUrlauber())
    aktualisiere();
}
