/*
 * Turns four partial satisfactions of the shown guest into spoken judgements by building
 * dictionary keys and translating them. aktualisiere() does the work and runs again whenever an
 * event reports that the shown guest's needs or satisfaction have changed. The setting text also
 * depends on the holiday world, so its prefix is chosen through weltPraefix().
 */
#include "gui/windows/CUrlauberUmfrageUnterMenue.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberTyp.h"

CUrlauberUmfrageUnterMenue::CUrlauberUmfrageUnterMenue(const CViewRechteck & rechteck) : AUrlauberUnterMenue(rechteck)
{
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "UIF_TextUeberschrift", CUText("Umfrage").getText(), 0x21, 0xFFFFFFFFu, 1);
  // The four judgements start empty because their keys need a guest; only the heading is fixed.
  erstelleTextAnzeigeObjekt(&mpGebaeudeText, "UIF_TextGebaeudeZufriedenheit", L"", 0x10, 0xFFFFFFFFu, 2);
  erstelleTextAnzeigeObjekt(&mpAnspruchText, "UIF_TextAnspruchZufriedenheit", L"", 0x10, 0xFFFFFFFFu, 2);
  erstelleTextAnzeigeObjekt(&mpWeltText, "UIF_TextWeltZufriedenheit", L"", 0x10, 0xFFFFFFFFu, 2);
  erstelleTextAnzeigeObjekt(&mpQualitaetsText, "UIF_TextQualitaetsZufriedenheit", L"", 0x10, 0xFFFFFFFFu, 2);
  mpUrlauberBehandler = std::make_unique<CEreignisBehandler1<CUrlauberUmfrageUnterMenue, CUrlauber *>>(
    this, &CUrlauberUmfrageUnterMenue::wennUrlauberVeraendert);
  CUrlauber::anmeldenAnVeraenderungBeduerfnisWerte(mpUrlauberBehandler.get());
  CUrlauber::anmeldenAnVeraenderungZufriedenheit(mpUrlauberBehandler.get());
}

CUrlauberUmfrageUnterMenue::~CUrlauberUmfrageUnterMenue()
{
  // Must happen before the members are destroyed, since the events hold a plain pointer to the
  // handler that the unique_ptr frees afterwards.
  CUrlauber::abmeldenVonVeraenderungBeduerfnisWerte(mpUrlauberBehandler.get());
  CUrlauber::abmeldenVonVeraenderungZufriedenheit(mpUrlauberBehandler.get());
}

std::string CUrlauberUmfrageUnterMenue::umfrageSchluessel(const std::string & praefix, const std::string & typName,
                                                          float wert)
{
  // For the prefix "GebaeudeZufriedenheit_", a type named "Typ" and a value for which
  // berechneIndex() gives 3, the key is "GebaeudeZufriedenheit_Typ_3". The prefix has to bring its
  // own trailing underscore.
  return praefix + typName + "_" + Int2String(berechneIndex(wert));
}

// Callers have to test for null before they build a key, because a null pointer must not be turned
// into a std::string.
const char * CUrlauberUmfrageUnterMenue::weltPraefix(int weltTyp)
{
  switch (weltTyp)
  {
  case UW_StrandWelt:
    return "StrandZufriedenheit_";
  case UW_SafariWelt:
    return "SafariZufriedenheit_";
  case UW_TiefseeWelt:
    return "TiefseeZufriedenheit_";
  default:
    return nullptr;
  }
}

void CUrlauberUmfrageUnterMenue::aktualisiere()
{
  const CUrlauber * urlauber = getUrlauber();
  if (urlauber == nullptr)
    return;
  const std::string & typ = urlauber->getUrlauberTyp().getName();
  mpGebaeudeText->setText(
    CUText(umfrageSchluessel("GebaeudeZufriedenheit_", typ, urlauber->getGebaeudeZufriedenheit())).getText());
  mpAnspruchText->setText(
    CUText(umfrageSchluessel("AnspruchZufriedenheit_", typ, urlauber->getAnspruchZufriedenheit())).getText());
  // The world is only asked for when simulation parameters exist. Missing parameters, a missing
  // world and a world kind without a prefix all lead to a null prefix, and the field then keeps
  // the text it had.
  const IUrlaubsWelt * welt = existiertSimulationsParameter() ? getUrlaubsWelt() : nullptr;
  if (const char * praefix = welt != nullptr ? weltPraefix(welt->getTyp()) : nullptr)
    mpWeltText->setText(CUText(umfrageSchluessel(praefix, typ, urlauber->getWeltenZufriedenheit())).getText());
  mpQualitaetsText->setText(
    CUText(umfrageSchluessel("QualitaetsZufriedenheit_", typ, urlauber->getQualitaetsZufriedenheit())).getText());
}

void CUrlauberUmfrageUnterMenue::wennUrlauberVeraendert(CUrlauber * urlauber)
{
  if (urlauber != nullptr && urlauber == getUrlauber())
    aktualisiere();
}
