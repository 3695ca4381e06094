#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "foundation/CWText.h"
#include "gui/startscreens/AHauptMenueScreens.h"
#include "network/CMultiPlayerSynchronisationsDatenTyp.h"

#include <array>
#include <cstdint>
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
// stands in the colour of the seat the host stamped it with (never what its text begins with), in
// the colours of the host's seat list; the lobby's own lines and those of nobody seated in white.
class PAVRIN_API CChatFenster : public AHauptMenueScreens
{
public:
  explicit CChatFenster(const CViewRechteck & rechteck);
  ~CChatFenster() override;

  CTextFeld * getAusgabe() const { return mpAusgabe; }
  CTastaturEingabeFeld * getEingabe() const { return mpEingabe; }
  const std::vector<std::wstring> & getZeilen() const { return mZeilen; }
  // The colour of each line received, as getZeilen.
  const std::vector<std::uint32_t> & getFarben() const { return mFarben; }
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
  void ChatAenderung(CWText zeile, int sitz);
  void aktualisiereTextausgabe(const std::wstring & zeile, std::uint32_t farbe);
  // The seats' colours as the host's seat list has them.
  void wennSitzeGeaendert(CMultiPlayerSynchronisationsDatenTyp daten);
  std::uint32_t farbeDesSitzes(int sitz) const;

  IGrafikObjekt * mpHintergrundGrafik = nullptr;     // owned
  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views from here on
  CTextFeld * mpAusgabe = nullptr;
  CTastaturEingabeFeld * mpEingabe = nullptr;
  std::unique_ptr<CEreignisBehandler1<CChatFenster, CTView *>> mpEingabeVerbindung;
  std::vector<std::wstring> mZeilen; // every line received, oldest first
  std::vector<std::uint32_t> mFarben; // the colour of each of them
  std::vector<std::uint32_t> mGezeigteFarben;
  std::array<std::string, CMultiPlayerSynchronisationsDatenTyp::mcSitze> mSitzFarben; // colour word of each seat
  std::unique_ptr<CEreignisBehandler1<CChatFenster, CMultiPlayerSynchronisationsDatenTyp>> mpSitzVerbindung;
  int mErsteGezeigteZeile = 1;       // 1-based index of the line in the top slot
  std::unique_ptr<CEreignisBehandler2<CChatFenster, CWText, int>> mpChatVerbindung;
  std::string mSpielerName; // read once, when the panel is built
};
