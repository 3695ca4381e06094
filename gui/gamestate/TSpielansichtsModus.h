#pragma once

// The tool modes of the game view: what a click on the landscape does. The game view keeps one row
// of input handlers per value, so the values are dense from 0, and the last entry counts them: a new
// mode goes above it, and every table over the modes grows with it.
enum TSpielansichtsModus
{
  SAM_KeinModus = 0,
  SAM_LandSenken = 1,
  SAM_LandHeben = 2,
  SAM_StrasseBauen = 3,
  SAM_FusswegBauen = 4,
  SAM_KartenStrasseBauen = 5,
  SAM_Abreissen = 6,
  SAM_GebaeudeBauen = 7, // the only mode set together with a building type
  SAM_Info = 8,          // select and inform; the fallback after every selection change
  SAM_Sabotieren = 9,
  SAM_GebaeudeWeiterBauen = 10,
  SAM_GebaeudeStillegen = 11,
  SAM_GebaeudeStillegenAufheben = 12,
  SAM_PreisNiveauHeben = 13,
  SAM_PreisNiveauSenken = 14,
  SAM_WerbungAllgemein = 15,
  SAM_WerbungFamilie = 16,
  SAM_WerbungFitness = 17,
  SAM_WerbungKultur = 18,
  SAM_WerbungSzene = 19,
  SAM_HungerErhoehen = 20,
  SAM_SportErhoehen = 21,
  SAM_SpassErhoehen = 22,
  SAM_AbenteuerErhoehen = 23,
  SAM_ErholungErhoehen = 24,
  SAM_HungerSenken = 25,
  SAM_SportSenken = 26,
  SAM_SpassSenken = 27,
  SAM_AbenteuerSenken = 28,
  SAM_ErholungSenken = 29,
  SAM_UntergrundZuGras = 30,
  SAM_UntergrundZuErde = 31,
  SAM_UntergrundZuStrand = 32,
  SAM_UntergrundZuTopStrand = 33,
  SAM_UntergrundZuFels = 34,
  SAM_BaumPflanzen = 35,
  SAM_PalmePflanzen = 36,
  SAM_BuschPflanzen = 37,
  SAM_BaumEntfernen = 38,
  SAM_GebaeudeAusspionieren = 39,
  SAM_AngestelltenAusschalten = 40,
  SAM_SpionVerjagen = 41,
  SAM_WanderbaustelleErrichten = 42,
  SAM_UrlauberVerschrecken = 43,
  SAM_SabotageBeheben = 44,
  SAM_SchleuseBauen = 45,
  SAM_SchleuseSabotieren = 46,
  SAM_AnzahlModi // not a mode: how many there are
};

// Number of tool modes, the rows of the game view's handler table.
inline constexpr int gAnzahlSpielansichtsModi = SAM_AnzahlModi;
