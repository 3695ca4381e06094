/*
 * Numbers the logical keys as compile-time integers that run without a gap from 0 to 169, closed
 * by their count of 170. Except for the zero code, they are protected, so a class reaches them by
 * deriving from this one, and no object is needed to read them. Several groups are laid out so
 * that a code can be calculated from its neighbours, which makes their order as binding as their
 * values. The two lookups at the end only pass named constants on to KKonstanten and have no part
 * in the numbering.
 */
#pragma once

#include "foundation/KKonstanten.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// The logical key codes in which views, input states and controls speak of keys: a view asks whether
// "zoom in" was pressed, whichever physical key the key assignment binds to it. The values are the
// positions in the key assignment file, which lists the logical keys in exactly this order from
// code 1 on, so they never change. Digits, capitals and small letters each form one contiguous run in
// alphabetical order: the text entry field turns a code into its character by its distance from the
// first code of the run.
class PAVRIN_API KTasten : public KKonstanten
{
public:
  // With the copy operations and the destructor declared, no implicit move operations exist, so a
  // move falls back to a copy. The class adds no data members, so there is nothing of its own to
  // copy.
  KTasten() = default;
  KTasten(const KTasten &) = default;
  KTasten & operator=(const KTasten &) = default;
  ~KTasten() override = default;

  // Zero lies in front of the first real key, so a code can be tested against it before it is used
  // as a position. It is public, so code outside the class hierarchy can make that test too.
  static constexpr int mcTC_NichtBelegt = 0; // no key assigned

protected:
  static constexpr int mcTC_SofortBeenden = 1;
  static constexpr int mcTC_LangsamesLinksScrollen = 2;
  static constexpr int mcTC_LangsamesRechtsScrollen = 3;
  static constexpr int mcTC_LangsamesHochScrollen = 4;
  static constexpr int mcTC_LangsamesRunterScrollen = 5;
  static constexpr int mcTC_Debug_View = 6;
  static constexpr int mcTC_ZoomOut = 7;
  static constexpr int mcTC_ZoomIn = 8;
  static constexpr int mcTC_BauMenue = 9;
  static constexpr int mcTC_InfoMenue = 10;
  static constexpr int mcTC_LandMenue = 11;
  static constexpr int mcTC_DummyMenue = 12;
  static constexpr int mcTC_RueckKnopf = 13;
  static constexpr int mcTC_StrasseBauen = 14;
  static constexpr int mcTC_SpielansichtZentrieren = 15;
  static constexpr int mcTC_MusikTrackZurueck = 16;
  static constexpr int mcTC_MusikTrackVor = 17;
  static constexpr int mcTC_MusikAusAn = 18;
  static constexpr int mcTC_SoundAusAn = 19;
  // Combinations with a modifier are codes of their own, not bit flags, and must not be built by
  // combining values. Shift is 25 and Alt is 35, but 25 | 35 gives 59, which is mcTC_AgentenSlot2;
  // the combined key is mcTC_ShiftAlt, 36.
  static constexpr int mcTC_ShiftLinks = 20;
  static constexpr int mcTC_ShiftRechts = 21;
  static constexpr int mcTC_ShiftOben = 22;
  static constexpr int mcTC_ShiftUnten = 23;
  static constexpr int mcTC_ShiftS = 24;
  static constexpr int mcTC_Shift = 25;
  static constexpr int mcTC_StrgLinks = 26;
  static constexpr int mcTC_StrgRechts = 27;
  static constexpr int mcTC_StrgOben = 28;
  static constexpr int mcTC_StrgUnten = 29;
  static constexpr int mcTC_Strg = 30;
  static constexpr int mcTC_ShiftPlus = 31;
  static constexpr int mcTC_ShiftMinus = 32;
  static constexpr int mcTC_StrgPlus = 33;
  static constexpr int mcTC_StrgMinus = 34;
  static constexpr int mcTC_Alt = 35;
  static constexpr int mcTC_ShiftAlt = 36;
  static constexpr int mcTC_ShiftStrg = 37;
  static constexpr int mcTC_AusmasseSpeichern = 38;
  static constexpr int mcTC_StartScreen_Tutorial = 39;
  static constexpr int mcTC_StartScreen_Kampagne = 40;
  static constexpr int mcTC_StartScreen_FreiesSpiel = 41;
  static constexpr int mcTC_StartScreen_Multiplayer = 42;
  static constexpr int mcTC_StartScreen_SpielLaden = 43;
  static constexpr int mcTC_StartScreen_Beenden = 44;
  static constexpr int mcTC_FreiesSpielScreen_Sonnenwelt = 45;
  static constexpr int mcTC_FreiesSpielScreen_Funwelt = 46;
  static constexpr int mcTC_FreiesSpielScreen_Winterwelt = 47;
  static constexpr int mcTC_FreiesSpielScreen_Unterwasserwelt = 48;
  static constexpr int mcTC_FreiesSpielScreen_Starten = 49;
  static constexpr int mcTC_FreiesSpielScreen_Zurueck = 50;
  static constexpr int mcTC_FreiesSpielScreen_Vorschau = 51;
  static constexpr int mcTC_Tukan_Laden = 52;
  static constexpr int mcTC_Tukan_Speichern = 53;
  static constexpr int mcTC_Tukan_Musik = 54;
  static constexpr int mcTC_Tukan_Sound = 55;
  static constexpr int mcTC_AgentenMenue_Schliessen = 56;
  static constexpr int mcTC_Tukan = 57;
  // The seven slots follow each other, so slot n has the code 57 + n: slot 3 is 60, slot 7 is 64.
  static constexpr int mcTC_AgentenSlot1 = 58;
  static constexpr int mcTC_AgentenSlot2 = 59;
  static constexpr int mcTC_AgentenSlot3 = 60;
  static constexpr int mcTC_AgentenSlot4 = 61;
  static constexpr int mcTC_AgentenSlot5 = 62;
  static constexpr int mcTC_AgentenSlot6 = 63;
  static constexpr int mcTC_AgentenSlot7 = 64;
  static constexpr int mcTC_Scrollbalken_Hoch = 65;
  static constexpr int mcTC_Scrollbalken_Runter = 66;
  // The same four staff kinds come in the same order in three groups. Adding 4 to an Umschalten
  // code gives the matching Einstellen code, and adding 97 gives the ZenrtierenUmschalten code: 68
  // leads to 72 and 165.
  static constexpr int mcTC_BauarbeiterUmschalten = 67;
  static constexpr int mcTC_ReiseleiterUmschalten = 68;
  static constexpr int mcTC_BeraterUmschalten = 69;
  static constexpr int mcTC_SpioneUmschalten = 70;
  static constexpr int mcTC_BauarbeiterEinstellen = 71;
  static constexpr int mcTC_ReiseleiterEinstellen = 72;
  static constexpr int mcTC_BeraterEinstellen = 73;
  static constexpr int mcTC_SpioneEinstellen = 74;
  static constexpr int mcTC_VorspannWeiter = 75;
  // First code of the digit run, from which the distance is the digit itself: 80 - 76 = 4. The
  // capitals start right behind the run at 86, so a range check has to stop at mcTC_9.
  static constexpr int mcTC_0 = 76;
  static constexpr int mcTC_1 = 77;
  static constexpr int mcTC_2 = 78;
  static constexpr int mcTC_3 = 79;
  static constexpr int mcTC_4 = 80;
  static constexpr int mcTC_5 = 81;
  static constexpr int mcTC_6 = 82;
  static constexpr int mcTC_7 = 83;
  static constexpr int mcTC_8 = 84;
  static constexpr int mcTC_9 = 85;
  static constexpr int mcTC_A = 86;
  static constexpr int mcTC_B = 87;
  static constexpr int mcTC_C = 88;
  static constexpr int mcTC_D = 89;
  static constexpr int mcTC_E = 90;
  static constexpr int mcTC_F = 91;
  static constexpr int mcTC_G = 92;
  static constexpr int mcTC_H = 93;
  static constexpr int mcTC_I = 94;
  static constexpr int mcTC_J = 95;
  static constexpr int mcTC_K = 96;
  static constexpr int mcTC_L = 97;
  static constexpr int mcTC_M = 98;
  static constexpr int mcTC_N = 99;
  static constexpr int mcTC_O = 100;
  static constexpr int mcTC_P = 101;
  static constexpr int mcTC_Q = 102;
  static constexpr int mcTC_R = 103;
  static constexpr int mcTC_S = 104;
  static constexpr int mcTC_T = 105;
  static constexpr int mcTC_U = 106;
  static constexpr int mcTC_V = 107;
  static constexpr int mcTC_W = 108;
  static constexpr int mcTC_X = 109;
  static constexpr int mcTC_Y = 110;
  static constexpr int mcTC_Z = 111;
  // The small letters join directly onto the capitals, so a small letter is its capital plus 26:
  // mcTC_M is 98 and mcTC_m is 124.
  static constexpr int mcTC_a = 112;
  static constexpr int mcTC_b = 113;
  static constexpr int mcTC_c = 114;
  static constexpr int mcTC_d = 115;
  static constexpr int mcTC_e = 116;
  static constexpr int mcTC_f = 117;
  static constexpr int mcTC_g = 118;
  static constexpr int mcTC_h = 119;
  static constexpr int mcTC_i = 120;
  static constexpr int mcTC_j = 121;
  static constexpr int mcTC_k = 122;
  static constexpr int mcTC_l = 123;
  static constexpr int mcTC_m = 124;
  static constexpr int mcTC_n = 125;
  static constexpr int mcTC_o = 126;
  static constexpr int mcTC_p = 127;
  static constexpr int mcTC_q = 128;
  static constexpr int mcTC_r = 129;
  static constexpr int mcTC_s = 130;
  static constexpr int mcTC_t = 131;
  static constexpr int mcTC_u = 132;
  static constexpr int mcTC_v = 133;
  static constexpr int mcTC_w = 134;
  static constexpr int mcTC_x = 135;
  static constexpr int mcTC_y = 136;
  static constexpr int mcTC_z = 137;
  static constexpr int mcTC_Backspace = 138;
  static constexpr int mcTC_Enter = 139;
  static constexpr int mcTC_Tab = 140;
  static constexpr int mcTC_Punkt = 141;
  // Three rows of seven codes, stored row after row, so row r and column c have the code 142 + 7 *
  // r + c. For 2x3 that is 142 + 14 + 3 = 159. A further column would move the rows behind it and
  // change the factor 7.
  static constexpr int mcTC_MenueMatrix0x0 = 142;
  static constexpr int mcTC_MenueMatrix0x1 = 143;
  static constexpr int mcTC_MenueMatrix0x2 = 144;
  static constexpr int mcTC_MenueMatrix0x3 = 145;
  static constexpr int mcTC_MenueMatrix0x4 = 146;
  static constexpr int mcTC_MenueMatrix0x5 = 147;
  static constexpr int mcTC_MenueMatrix0x6 = 148;
  static constexpr int mcTC_MenueMatrix1x0 = 149;
  static constexpr int mcTC_MenueMatrix1x1 = 150;
  static constexpr int mcTC_MenueMatrix1x2 = 151;
  static constexpr int mcTC_MenueMatrix1x3 = 152;
  static constexpr int mcTC_MenueMatrix1x4 = 153;
  static constexpr int mcTC_MenueMatrix1x5 = 154;
  static constexpr int mcTC_MenueMatrix1x6 = 155;
  static constexpr int mcTC_MenueMatrix2x0 = 156;
  static constexpr int mcTC_MenueMatrix2x1 = 157;
  static constexpr int mcTC_MenueMatrix2x2 = 158;
  static constexpr int mcTC_MenueMatrix2x3 = 159;
  static constexpr int mcTC_MenueMatrix2x4 = 160;
  static constexpr int mcTC_MenueMatrix2x5 = 161;
  static constexpr int mcTC_MenueMatrix2x6 = 162;
  static constexpr int mcTC_GeldCheat = 163;
  static constexpr int mcTC_BauarbeiterZenrtierenUmschalten = 164;
  static constexpr int mcTC_ReiseleiterZenrtierenUmschalten = 165;
  static constexpr int mcTC_BeraterZenrtierenUmschalten = 166;
  static constexpr int mcTC_SpioneZenrtierenUmschalten = 167;
  // This code lies outside the digit and letter runs, as mcTC_Punkt does, so its distance from the
  // start of a run yields no character.
  static constexpr int mcTC_LeerZeichen = 168;
  static constexpr int mcTC_ESC = 169;
  // One more than the last code, and no key itself. It counts code 0 as well, so an array of this
  // size can be indexed directly by code, and a loop over the real keys runs from 1 while the code
  // is smaller than this.
  static constexpr int mcTC_AnzahlTastencodes = 170;

private:
  // Constants of the list "Tasten", in the manner of every constants class; the codes above are fixed
  // and read nothing.
  static int getInt(const std::string & name, int vorgabe) { return KKonstanten::getInt("Tasten" + name, vorgabe); }
  // Hides the function of the same name in the base class. Being private, it also stops a deriving
  // class from calling getFloat unqualified: the name is found here first and then refused.
  static float getFloat(const std::string & name, float vorgabe)
  {
    // The base class has to be named, or the function would call itself without end. The prefix is
    // joined on without a separator, so the name "X" is looked up as "TastenX".
    return KKonstanten::getFloat("Tasten" + name, vorgabe);
  }
};
