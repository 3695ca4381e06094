#include "simulation/staff/CAngestellter.h"

CAngestellter::CAngestellter() { angestelltenListe().fuegeHinzu(mAngestelltenID, this); }

CAngestellter::~CAngestellter() { angestelltenListe().entferne(mAngestelltenID, this); }

void CAngestellter::setArbeitgeber(ISpieler * arbeitgeber)
{
  if (arbeitgeber == mpArbeitgeber)
    return;
  mpArbeitgeber = arbeitgeber;
  arbeitgeberWechselt().feuern(this, arbeitgeber);
}

CAngestellter * CAngestellter::getAngestellter(const CID & id) { return angestelltenListe().finde(id); }

TIDMap<CAngestellter> & CAngestellter::angestelltenListe()
{
  static TIDMap<CAngestellter> liste;
  return liste;
}

CEreignis2<const CAngestellter &, std::uint32_t> & CAngestellter::geldAusgabeAngestellter()
{
  static CEreignis2<const CAngestellter &, std::uint32_t> ereignis;
  return ereignis;
}

CEreignis2<CAngestellter *, ISpieler *> & CAngestellter::arbeitgeberWechselt()
{
  static CEreignis2<CAngestellter *, ISpieler *> ereignis;
  return ereignis;
}

void CAngestellter::anmeldenAnEreignisGeldAusgabeAngestellter(TVerbindungGeldAusgabe * verbindung)
{
  geldAusgabeAngestellter().anmelden(verbindung);
}

void CAngestellter::abmeldenVonEreignisGeldAusgabeAngestellter(TVerbindungGeldAusgabe * verbindung)
{
  geldAusgabeAngestellter().abmelden(verbindung);
}

void CAngestellter::ausloesenVonEreignisGeldAusgabeAngestellter(CAngestellter & angestellter, std::uint32_t betrag)
{
  geldAusgabeAngestellter().feuern(angestellter, betrag);
}

void CAngestellter::anmeldenAnArbeitgeberWechselt(TVerbindungArbeitgeberWechselt * verbindung)
{
  arbeitgeberWechselt().anmelden(verbindung);
}

void CAngestellter::abmeldenVonArbeitgeberWechselt(TVerbindungArbeitgeberWechselt * verbindung)
{
  arbeitgeberWechselt().abmelden(verbindung);
}
