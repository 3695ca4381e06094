/*
 * Counts a player's buildings of one named type and compares the count with a required number. The
 * test stores its count, and the progress text later reads that stored value instead of counting
 * again. Only the type name and the required number go through the stream, so a loaded condition
 * shows 0 until its first test.
 */
#include "simulation/players/CSiegBedingungGebaeude.h"

#include "foundation/LeseRegel.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"

#include <istream>
#include <ostream>

CSiegBedingungGebaeude::CSiegBedingungGebaeude(const CText & gebaeudeTypName, std::int32_t anzahl)
  : mAnzahl(anzahl), mGebaeudeTypName(gebaeudeTypName)
{
}

CSiegBedingungGebaeude::CSiegBedingungGebaeude(std::istream & ein) { ein >> *this; }

bool CSiegBedingungGebaeude::istErfuellt(ISpieler * spieler)
{
  std::int32_t anzahl = 0;
  for (const CGebaeude * gebaeude : getGebaeudeDesSpielers(spieler))
    if (gebaeude->getGebaeudeTyp().getName() == mGebaeudeTypName.getText())
      ++anzahl;
  // Stored before the comparison, so a failed test updates the progress too. With 3 required and 2
  // matching buildings among 6, it stores 2 and returns false.
  mAnzahlVorhanden = anzahl;
  return anzahl >= mAnzahl;
}

void CSiegBedingungGebaeude::speichern(std::ostream & aus) const { aus << *this; }

std::wstring CSiegBedingungGebaeude::getSiegBedingungBeschreibung() const
{
  return baueText("SB_Gebaeude_Bedingung1",
                  CHelfer::string2wstring(Int2String(mAnzahl)) + L" " + CUText(mGebaeudeTypName).getText(),
                  "SB_Gebaeude_Bedingung2");
}

std::wstring CSiegBedingungGebaeude::getSiegBedingungErfuellung() const
{
  return baueText("SB_Gebaeude_Erfuellung1",
                  CHelfer::string2wstring(Int2String(mAnzahlVorhanden)) + L" " + CUText(mGebaeudeTypName).getText(),
                  "SB_Gebaeude_Erfuellung2");
}

std::istream & operator>>(std::istream & ein, CSiegBedingungGebaeude & bedingung)
{
  // The name comes first, as in the output; if it cannot be read, the number is not attempted.
  if (ein >> bedingung.mGebaeudeTypName)
    leseZahlImBereich(ein, bedingung.mAnzahl, 0, ASiegBedingung::mcGrenzeSiegAnzahl, "Siegbedingung Gebaeude");
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const CSiegBedingungGebaeude & bedingung)
{
  return aus << bedingung.mGebaeudeTypName << ' ' << bedingung.mAnzahl << ' ';
}
