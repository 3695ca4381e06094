#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CWText.h"
#include "gui/startscreens/AHauptMenueScreens.h"
#include "network/CMultiPlayerSynchronisationsDatenTyp.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CHintergrundGrafikDekorierer;
class CTastaturEingabeFeld;
class CTextFeld;
class IGrafikObjekt;

// The chat panel of the multiplayer start screens: the lines every participant sent while the players
// gather, and a field to type one. A confirmed entry goes out as a chat command under the saved
// player name; every line that arrives (one's own too) is kept and the newest that fit are shown. The
// multiplayer menu owns the one panel and shows it only while a lobby is open; lines arriving while
// it is hidden are kept all the same, until the next lobby opens with an empty chat. The entry field
// takes the font's code page (umlauts, "ß", punctuation); a refused character flashes it. A line
// stands in the colour of its sender's seat, as the host's seat list last named them; the lobby's own
// lines and those of a name no seat holds stand in white.
class PAVRIN_API CChatFenster : public AHauptMenueScreens
{
public:
  explicit CChatFenster(const CViewRechteck & rechteck);
  ~CChatFenster() override;

  CTextFeld * getAusgabe() const { return mpAusgabe; }
  CTastaturEingabeFeld * getEingabe() const { return mpEingabe; }
  const std::vector<std::wstring> & getZeilen() const { return mZeilen; }
  int getErsteGezeigteZeile() const { return mErsteGezeigteZeile; }
  // Forgets every line: a new lobby begins with an empty chat.
  void leere();
  // A line of this lobby's own (who joined or left), shown here only.
  void zeigeHinweis(const std::wstring & zeile) { aktualisiereTextausgabe(zeile, mcOhneSitzFarbe); }
  // The colour each shown line is drawn in, top to bottom.
  const std::vector<std::uint32_t> & getGezeigteFarben() const { return mGezeigteFarben; }
  static constexpr std::uint32_t mcOhneSitzFarbe = 0xFFFFFFFFu;

private:
  void wennChatWurdeEingegeben(CTView * feld);
  void ChatAenderung(CWText zeile);
  void aktualisiereTextausgabe(const std::wstring & zeile, std::uint32_t farbe);
  // The seats' names and colours as the host's seat list has them.
  void wennSitzeGeaendert(CMultiPlayerSynchronisationsDatenTyp daten);
  // The colour of the seat whose name the line begins with ("Name: ..."); the longest such name wins,
  // so that "Otto (2)" is not taken for "Otto".
  std::uint32_t farbeDesAbsenders(const std::wstring & zeile) const;

  IGrafikObjekt * mpHintergrundGrafik = nullptr;     // owned
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views from here on
  CTextFeld * mpAusgabe = nullptr;
  CTastaturEingabeFeld * mpEingabe = nullptr;
  std::unique_ptr<CEreignisBehandler1<CChatFenster, CTView *>> mpEingabeVerbindung;
  std::vector<std::wstring> mZeilen; // every line received, oldest first
  std::vector<std::uint32_t> mFarben; // the colour of each of them
  std::vector<std::uint32_t> mGezeigteFarben;
  std::map<std::wstring, std::uint32_t> mSitzFarben; // by seat name
  std::unique_ptr<CEreignisBehandler1<CChatFenster, CMultiPlayerSynchronisationsDatenTyp>> mpSitzVerbindung;
  int mErsteGezeigteZeile = 1;       // 1-based index of the line in the top slot
  std::unique_ptr<CEreignisBehandler1<CChatFenster, CWText>> mpChatVerbindung;
  std::string mSpielerName; // read once, when the panel is built
};
