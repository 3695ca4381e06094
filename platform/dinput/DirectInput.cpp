#include "platform/dinput/DirectInput.h"

#include "platform/dinput/CGetrennteTastenDruecke.h"
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

const GUID GUID_SysMouse{0x8001};
const GUID GUID_SysKeyboard{0x8002};
const GUID IID_IDirectInput8A{0x8003};
const DIDATAFORMAT c_dfDIMouse2{1};
const DIDATAFORMAT c_dfDIKeyboard{2};

// What one device has collected from SDL's events since it was last read.
class CDirectInputGeraet
{
public:
  explicit CDirectInputGeraet(bool istMaus) : mIstMaus(istMaus) {}

  void wennEreignis(const SDL_Event & ereignis);
  void verliere();
  // Records the pointer's position as two absolute axis records, when it stands in the window.
  void meldeZeigerPosition(DWORD zeit);
  // A client pixel mapped onto the axis's range (unchanged without a window or a range).
  LONG aufBereich(int pixel, bool istX) const;
  // Records whether the pointer stands in the window, when that changed.
  void meldeZeigerImFenster(bool drinnen, DWORD zeit);
  // Holds the pointer in the window while an exclusive mouse is acquired there and the window fills
  // the screen, and lets it go otherwise.
  void halteZeiger();
  void wennMausEreignis(const SDL_Event & ereignis);
  bool istUnserFenster(std::uint32_t fensterKennung) const;
  bool liegtImFenster(int x, int y) const;

  bool mIstMaus;
  bool mErworben = false;
  bool mVerloren = false; // the window lost the foreground while the device was acquired
  bool mUeberlauf = false;
  DWORD mStufe = 0;
  SDL_Window * mpFenster = nullptr;
  std::size_t mPufferGroesse = 0;
  DWORD mFolge = 0;
  std::deque<DIDEVICEOBJECTDATA> mSaetze;
  LONG mDX = 0;
  LONG mDY = 0;
  LONG mDZ = 0;
  std::array<BYTE, 8> mKnoepfe{};
  std::array<BYTE, 256> mTasten{}; // each key as the last read reported it
  std::array<BYTE, 256> mEnde{};   // each key as it is after every change still waiting
  // What happened on the keyboard since the last read, oldest first: a key going down or up (taste not
  // 0), or typed text (taste 0). Held to mcHoechstensWartend entries: a burst beyond that loses its
  // presses, never a release of a key that was reported down.
  struct STastenEreignis
  {
    BYTE taste = 0;
    bool unten = false;
    std::wstring text;
  };
  std::deque<STastenEreignis> mTastenFolge;
  static constexpr std::size_t mcHoechstensWartend = 256;
  bool mAbsolut = false; // the X and Y axes report positions, not motion
  LONG mBereich[2][2] = {{0, -1}, {0, -1}}; // per axis minimum and maximum; none while max < min
  int mZeigerX = 0; // the pointer's last client position seen
  int mZeigerY = 0;
  bool mZeigerImFenster = true; // as the last event said, also while the device is not acquired
  bool mZeigerImFensterGemeldet = true; // as the records last told the reader
  std::wstring mTextGelesen; // typed before the changes the last read took, not yet fetched

  // The keyboard state for one read: the changes since the last read in the order they happened, up to
  // the first key that would change a second time or the first press after a release; the rest wait
  // for the next read. So however short a
  // tap, it shows as down for one read and up in a later one, every press is a change of its own, and
  // keys pressed one after the other are never seen down together.
  void meldeTasten(BYTE * tasten);
  // Text whose keys a read has passed, and text typed since with no key change before it.
  std::wstring nimmText();
  void merkeTaste(BYTE taste, bool unten);

private:
  void merke(DWORD objekt, DWORD wert, DWORD zeit);
};

namespace
{
// Every living device, and whether the window of the program has the foreground.
struct SDirectInputZustand
{
  std::vector<CDirectInputGeraet *> geraete;
  bool fokusVerloren = false;
  CGetrennteTastenDruecke getrennteDruecke; // taps SDL took for the key's repeat
};

SDirectInputZustand & diZustand()
{
  static SDirectInputZustand zustand;
  return zustand;
}

int SDLCALL diEreignisBeobachter(void *, SDL_Event * ereignis)
{
  SDirectInputZustand & z = diZustand();
  if (ereignis->type == SDL_WINDOWEVENT && ereignis->window.event == SDL_WINDOWEVENT_FOCUS_LOST)
  {
    z.fokusVerloren = true;
    for (CDirectInputGeraet * geraet : z.geraete)
      geraet->verliere();
    return 1;
  }
  if (ereignis->type == SDL_WINDOWEVENT && ereignis->window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
    z.fokusVerloren = false;
  z.getrennteDruecke.wennEreignis(*ereignis);
  for (CDirectInputGeraet * geraet : z.geraete)
    geraet->wennEreignis(*ereignis);
  return 1;
}

void diMeldeAn(CDirectInputGeraet * geraet)
{
  SDirectInputZustand & z = diZustand();
  if (z.geraete.empty())
  {
    CGetrennteTastenDruecke::schalteRoheEreignisseEin();
    SDL_AddEventWatch(&diEreignisBeobachter, nullptr);
  }
  z.geraete.push_back(geraet);
}

void diMeldeAb(CDirectInputGeraet * geraet)
{
  SDirectInputZustand & z = diZustand();
  std::erase(z.geraete, geraet);
  if (z.geraete.empty())
    SDL_DelEventWatch(&diEreignisBeobachter, nullptr);
}

// The characters of an SDL text event; a broken sequence yields nothing for its bytes.
void diHaengeUTF8An(const char * text, std::wstring & aus)
{
  const auto * b = reinterpret_cast<const unsigned char *>(text);
  while (*b != 0)
  {
    int folge = 0;
    char32_t zeichen = 0;
    if (*b < 0x80)
      zeichen = *b;
    else if ((*b & 0xE0) == 0xC0)
      zeichen = *b & 0x1F, folge = 1;
    else if ((*b & 0xF0) == 0xE0)
      zeichen = *b & 0x0F, folge = 2;
    else if ((*b & 0xF8) == 0xF0)
      zeichen = *b & 0x07, folge = 3;
    else
    {
      ++b;
      continue;
    }
    ++b;
    bool heil = true;
    for (int i = 0; i < folge; ++i, ++b)
    {
      if ((*b & 0xC0) != 0x80)
      {
        heil = false;
        break;
      }
      zeichen = (zeichen << 6) | (*b & 0x3F);
    }
    if (heil)
      aus.push_back(static_cast<wchar_t>(zeichen));
  }
}

DWORD diKnopf(std::uint8_t sdlKnopf)
{
  switch (sdlKnopf)
  {
  case SDL_BUTTON_LEFT: return 0;
  case SDL_BUTTON_RIGHT: return 1;
  case SDL_BUTTON_MIDDLE: return 2;
  case SDL_BUTTON_X1: return 3;
  case SDL_BUTTON_X2: return 4;
  default: return 8;
  }
}
} // namespace

void CDirectInputGeraet::merke(DWORD objekt, DWORD wert, DWORD zeit)
{
  if (mPufferGroesse == 0)
    return;
  if (mSaetze.size() >= mPufferGroesse)
  {
    // Absolute positions supersede each other: during a long frame the pointer's moves fill the
    // buffer, and a quick click behind them would be lost. Such a move makes room for the new record.
    auto alteBewegung = mSaetze.end();
    if (mAbsolut)
      alteBewegung = std::find_if(mSaetze.begin(), mSaetze.end(), [](const DIDEVICEOBJECTDATA & satz) {
        return satz.dwOfs == DIMOFS_X || satz.dwOfs == DIMOFS_Y;
      });
    if (alteBewegung == mSaetze.end())
    {
      mUeberlauf = true;
      return;
    }
    mSaetze.erase(alteBewegung);
  }
  mSaetze.push_back(DIDEVICEOBJECTDATA{objekt, wert, zeit, mFolge++});
}

void CDirectInputGeraet::meldeTasten(BYTE * tasten)
{
  std::array<bool, 256> geaendert{};
  bool losgelassen = false;
  while (!mTastenFolge.empty())
  {
    STastenEreignis & ereignis = mTastenFolge.front();
    if (ereignis.taste == 0)
    {
      mTextGelesen += ereignis.text;
      mTastenFolge.pop_front();
      continue;
    }
    // A press after a release waits too: Ctrl let go and then S pressed is no Ctrl+S, and no S held
    // while Ctrl is let go either.
    if (geaendert[ereignis.taste] || (ereignis.unten && losgelassen))
      break;
    geaendert[ereignis.taste] = true;
    losgelassen = losgelassen || !ereignis.unten;
    mTasten[ereignis.taste] = ereignis.unten ? 0x80 : 0;
    mTastenFolge.pop_front();
  }
  std::copy(mTasten.begin(), mTasten.end(), tasten);
}

std::wstring CDirectInputGeraet::nimmText()
{
  std::wstring text;
  text.swap(mTextGelesen);
  while (!mTastenFolge.empty() && mTastenFolge.front().taste == 0)
  {
    text += mTastenFolge.front().text;
    mTastenFolge.pop_front();
  }
  return text;
}

void CDirectInputGeraet::merkeTaste(BYTE taste, bool unten)
{
  // Only a key that was up is pressed: a held key's repeats are no new presses.
  if ((mEnde[taste] != 0) == unten)
    return;
  if (unten && mTastenFolge.size() >= mcHoechstensWartend)
    return;
  mEnde[taste] = unten ? 0x80 : 0;
  mTastenFolge.push_back(STastenEreignis{taste, unten, {}});
}

void CDirectInputGeraet::verliere()
{
  if ((mStufe & DISCL_BACKGROUND) != 0 || !mErworben)
    return;
  mErworben = false;
  mVerloren = true;
  mTasten.fill(0);
  mEnde.fill(0);
  mTastenFolge.clear();
  mKnoepfe.fill(0);
  mTextGelesen.clear();
  halteZeiger();
}

void CDirectInputGeraet::halteZeiger()
{
  if (!mIstMaus || mpFenster == nullptr)
    return;
  // Only a full screen holds the pointer, as the platform's exclusive mouse does. A window beside
  // others lets it go: held at the window's edge, a pointer pushed past it would stand on that edge,
  // never leave the window, and scroll the view on to the end of the map.
  const bool vollbild = (SDL_GetWindowFlags(mpFenster) & SDL_WINDOW_FULLSCREEN) != 0;
  const bool halten = mErworben && (mStufe & DISCL_EXCLUSIVE) != 0 && vollbild;
  if ((SDL_GetWindowGrab(mpFenster) == SDL_TRUE) != halten)
    SDL_SetWindowGrab(mpFenster, halten ? SDL_TRUE : SDL_FALSE);
}

LONG CDirectInputGeraet::aufBereich(int pixel, bool istX) const
{
  const LONG * bereich = mBereich[istX ? 0 : 1];
  int breite = 0, hoehe = 0;
  if (mpFenster != nullptr)
    SDL_GetWindowSize(mpFenster, &breite, &hoehe);
  const int groesse = istX ? breite : hoehe;
  if (bereich[1] < bereich[0] || groesse <= 0)
    return pixel;
  const std::int64_t spanne = static_cast<std::int64_t>(bereich[1]) - bereich[0] + 1;
  const std::int64_t wert = bereich[0] + static_cast<std::int64_t>(pixel) * spanne / groesse;
  return static_cast<LONG>(std::clamp<std::int64_t>(wert, bereich[0], bereich[1]));
}

void CDirectInputGeraet::meldeZeigerPosition(DWORD zeit)
{
  if (!mIstMaus || !mAbsolut || !mErworben || mpFenster == nullptr || SDL_GetMouseFocus() != mpFenster)
    return;
  SDL_GetMouseState(&mZeigerX, &mZeigerY);
  merke(DIMOFS_X, static_cast<DWORD>(aufBereich(mZeigerX, true)), zeit);
  merke(DIMOFS_Y, static_cast<DWORD>(aufBereich(mZeigerY, false)), zeit);
}

bool CDirectInputGeraet::istUnserFenster(std::uint32_t fensterKennung) const
{
  return mpFenster == nullptr || SDL_GetWindowFromID(fensterKennung) == mpFenster;
}

bool CDirectInputGeraet::liegtImFenster(int x, int y) const
{
  int breite = 0, hoehe = 0;
  if (mpFenster != nullptr)
    SDL_GetWindowSize(mpFenster, &breite, &hoehe);
  if (breite <= 0 || hoehe <= 0)
    return true;
  return x >= 0 && y >= 0 && x < breite && y < hoehe;
}

void CDirectInputGeraet::meldeZeigerImFenster(bool drinnen, DWORD zeit)
{
  mZeigerImFenster = drinnen;
  // A reader hears of every change, also of one that happened while the device was not acquired.
  if (!mErworben || drinnen == mZeigerImFensterGemeldet)
    return;
  mZeigerImFensterGemeldet = drinnen;
  merke(DIMOFS_ZEIGER_IM_FENSTER, drinnen ? 1 : 0, zeit);
}

void CDirectInputGeraet::wennMausEreignis(const SDL_Event & ereignis)
{
  const bool bewegung = ereignis.type == SDL_MOUSEMOTION;
  const bool fenster = ereignis.type == SDL_WINDOWEVENT && istUnserFenster(ereignis.window.windowID);
  const bool drinnen = !bewegung || liegtImFenster(ereignis.motion.x, ereignis.motion.y);
  // The window went into full screen or out of it.
  if (fenster && ereignis.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    halteZeiger();
  if (bewegung)
  {
    mZeigerX = ereignis.motion.x;
    mZeigerY = ereignis.motion.y;
  }
  // Leaving goes before the position that comes with it (held on the window's edge), entering after
  // the first position inside: no reader takes the edge for where the pointer rests.
  if ((fenster && ereignis.window.event == SDL_WINDOWEVENT_LEAVE) || !drinnen)
    meldeZeigerImFenster(false, bewegung ? ereignis.motion.timestamp : ereignis.window.timestamp);
  // The click that brings the window back comes before the game has acquired the mouse again, which
  // it does only once a read reports the loss: kept for that acquire, where it was made, the first
  // click after switching windows reaches the game.
  const bool knopf = ereignis.type == SDL_MOUSEBUTTONDOWN || ereignis.type == SDL_MOUSEBUTTONUP;
  if (!mErworben && mVerloren && !diZustand().fokusVerloren && knopf && mAbsolut)
  {
    merke(DIMOFS_X, static_cast<DWORD>(aufBereich(ereignis.button.x, true)), ereignis.button.timestamp);
    merke(DIMOFS_Y, static_cast<DWORD>(aufBereich(ereignis.button.y, false)), ereignis.button.timestamp);
  }
  if (mErworben || (mVerloren && !diZustand().fokusVerloren && knopf))
  {
    switch (ereignis.type)
    {
    case SDL_WINDOWEVENT:
      if (fenster && ereignis.window.event == SDL_WINDOWEVENT_ENTER)
        meldeZeigerPosition(ereignis.window.timestamp);
      break;
    case SDL_MOUSEMOTION:
      if (mAbsolut)
      {
        merke(DIMOFS_X, static_cast<DWORD>(aufBereich(ereignis.motion.x, true)), ereignis.motion.timestamp);
        merke(DIMOFS_Y, static_cast<DWORD>(aufBereich(ereignis.motion.y, false)), ereignis.motion.timestamp);
        break;
      }
      if (ereignis.motion.xrel != 0)
        merke(DIMOFS_X, static_cast<DWORD>(ereignis.motion.xrel), ereignis.motion.timestamp);
      if (ereignis.motion.yrel != 0)
        merke(DIMOFS_Y, static_cast<DWORD>(ereignis.motion.yrel), ereignis.motion.timestamp);
      mDX += ereignis.motion.xrel;
      mDY += ereignis.motion.yrel;
      break;
    case SDL_MOUSEWHEEL:
    {
      const LONG einheiten = ereignis.wheel.y * WHEEL_DELTA;
      if (einheiten != 0)
        merke(DIMOFS_Z, static_cast<DWORD>(einheiten), ereignis.wheel.timestamp);
      mDZ += einheiten;
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
      const DWORD knopf = diKnopf(ereignis.button.button);
      if (knopf >= mKnoepfe.size())
        break;
      const BYTE wert = ereignis.type == SDL_MOUSEBUTTONDOWN ? 0x80 : 0;
      mKnoepfe[knopf] = wert;
      merke(DIMOFS_BUTTON0 + knopf, wert, ereignis.button.timestamp);
      break;
    }
    default: break;
    }
  }
  // A move inside is the pointer's way back, also where the window system sent no entering.
  if ((fenster && ereignis.window.event == SDL_WINDOWEVENT_ENTER) || (bewegung && drinnen))
    meldeZeigerImFenster(true, bewegung ? ereignis.motion.timestamp : ereignis.window.timestamp);
}

void CDirectInputGeraet::wennEreignis(const SDL_Event & ereignis)
{
  if (mIstMaus)
  {
    wennMausEreignis(ereignis);
    return;
  }
  if (!mErworben)
    return;
  if (ereignis.type == SDL_KEYDOWN || ereignis.type == SDL_KEYUP)
  {
    const BYTE taste = dikAusSDLScancode(ereignis.key.keysym.scancode);
    // A press SDL calls a repeat although the key was let go in between is a tap of its own: its
    // release comes first, so that every tap of a burst counts.
    if (taste != 0 && ereignis.type == SDL_KEYDOWN && ereignis.key.repeat != 0 &&
        diZustand().getrennteDruecke.warNeuerDruck())
      merkeTaste(taste, false);
    if (taste != 0)
      merkeTaste(taste, ereignis.type == SDL_KEYDOWN);
  }
  // Text counts against the same limit: nobody may be reading while no entry field has the focus.
  if (ereignis.type == SDL_TEXTINPUT && mTastenFolge.size() < mcHoechstensWartend)
  {
    STastenEreignis text;
    diHaengeUTF8An(ereignis.text.text, text.text);
    if (!text.text.empty())
      mTastenFolge.push_back(std::move(text));
  }
}

IDirectInputDevice8::IDirectInputDevice8(bool istMaus) : mpGeraet(new CDirectInputGeraet(istMaus))
{
  diMeldeAn(mpGeraet);
}

IDirectInputDevice8::~IDirectInputDevice8()
{
  Unacquire();
  diMeldeAb(mpGeraet);
  delete mpGeraet;
}

HRESULT IDirectInputDevice8::SetDataFormat(const DIDATAFORMAT * format)
{
  if (format == nullptr || (format->mArt == 1) != mpGeraet->mIstMaus)
    return DIERR_INVALIDPARAM;
  return DI_OK;
}

HRESULT IDirectInputDevice8::SetCooperativeLevel(HWND fenster, DWORD stufe)
{
  CProgrammFenster * programmFenster = CProgrammFenster::ausHandle(fenster);
  mpGeraet->mpFenster = programmFenster != nullptr ? programmFenster->getSDLFenster() : nullptr;
  mpGeraet->mStufe = stufe;
  return DI_OK;
}

HRESULT IDirectInputDevice8::SetProperty(EDIPROP eigenschaft, const DIPROPHEADER * kopf)
{
  if (kopf == nullptr)
    return DIERR_INVALIDPARAM;
  switch (eigenschaft)
  {
  case DIPROP_BUFFERSIZE:
    mpGeraet->mPufferGroesse = reinterpret_cast<const DIPROPDWORD *>(kopf)->dwData;
    return DI_OK;
  case DIPROP_AXISMODE:
  {
    const DWORD modus = reinterpret_cast<const DIPROPDWORD *>(kopf)->dwData;
    if (!mpGeraet->mIstMaus || (modus != DIPROPAXISMODE_ABS && modus != DIPROPAXISMODE_REL))
      return DIERR_INVALIDPARAM;
    mpGeraet->mAbsolut = modus == DIPROPAXISMODE_ABS;
    return DI_OK;
  }
  case DIPROP_RANGE:
  {
    const auto * bereich = reinterpret_cast<const DIPROPRANGE *>(kopf);
    if (!mpGeraet->mIstMaus || kopf->dwHow != DIPH_BYOFFSET || (kopf->dwObj != DIMOFS_X && kopf->dwObj != DIMOFS_Y) ||
        bereich->lMax < bereich->lMin)
      return DIERR_INVALIDPARAM;
    LONG * ziel = mpGeraet->mBereich[kopf->dwObj == DIMOFS_X ? 0 : 1];
    ziel[0] = bereich->lMin;
    ziel[1] = bereich->lMax;
    return DI_OK;
  }
  }
  return DIERR_INVALIDPARAM;
}

HRESULT IDirectInputDevice8::Acquire()
{
  if ((mpGeraet->mStufe & DISCL_FOREGROUND) != 0 && diZustand().fokusVerloren)
    return DIERR_OTHERAPPHASPRIO;
  if (mpGeraet->mErworben)
    return DI_OK;
  mpGeraet->mErworben = true;
  mpGeraet->mVerloren = false;
  mpGeraet->halteZeiger();
  mpGeraet->meldeZeigerPosition(SDL_GetTicks());
  if (mpGeraet->mIstMaus)
    mpGeraet->meldeZeigerImFenster(mpGeraet->mZeigerImFenster, SDL_GetTicks());
  return DI_OK;
}

HRESULT IDirectInputDevice8::Unacquire()
{
  const bool erworben = mpGeraet->mErworben;
  mpGeraet->mErworben = false;
  if (erworben)
    mpGeraet->halteZeiger();
  return DI_OK;
}

HRESULT IDirectInputDevice8::GetDeviceData(DWORD satzGroesse, DIDEVICEOBJECTDATA * daten, DWORD * anzahl, DWORD)
{
  if (anzahl == nullptr || satzGroesse != sizeof(DIDEVICEOBJECTDATA))
    return DIERR_INVALIDPARAM;
  if (!mpGeraet->mErworben)
  {
    *anzahl = 0;
    return mpGeraet->mVerloren ? DIERR_INPUTLOST : DIERR_NOTACQUIRED;
  }
  const DWORD n = std::min<DWORD>(*anzahl, static_cast<DWORD>(mpGeraet->mSaetze.size()));
  for (DWORD i = 0; i < n; ++i)
  {
    if (daten != nullptr)
      daten[i] = mpGeraet->mSaetze.front();
    mpGeraet->mSaetze.pop_front();
  }
  *anzahl = n;
  const bool ueberlauf = mpGeraet->mUeberlauf;
  mpGeraet->mUeberlauf = false;
  return ueberlauf ? DI_BUFFEROVERFLOW : DI_OK;
}

HRESULT IDirectInputDevice8::GetDeviceState(DWORD groesse, void * daten)
{
  if (daten == nullptr)
    return DIERR_INVALIDPARAM;
  if (!mpGeraet->mErworben)
    return mpGeraet->mVerloren ? DIERR_INPUTLOST : DIERR_NOTACQUIRED;
  if (mpGeraet->mIstMaus)
  {
    if (groesse != sizeof(DIMOUSESTATE2))
      return DIERR_INVALIDPARAM;
    DIMOUSESTATE2 zustand;
    zustand.lX = mpGeraet->mAbsolut ? mpGeraet->aufBereich(mpGeraet->mZeigerX, true) : mpGeraet->mDX;
    zustand.lY = mpGeraet->mAbsolut ? mpGeraet->aufBereich(mpGeraet->mZeigerY, false) : mpGeraet->mDY;
    zustand.lZ = mpGeraet->mDZ;
    std::memcpy(zustand.rgbButtons, mpGeraet->mKnoepfe.data(), sizeof(zustand.rgbButtons));
    mpGeraet->mDX = mpGeraet->mDY = mpGeraet->mDZ = 0;
    std::memcpy(daten, &zustand, sizeof(zustand));
    return DI_OK;
  }
  if (groesse != mpGeraet->mTasten.size())
    return DIERR_INVALIDPARAM;
  mpGeraet->meldeTasten(static_cast<BYTE *>(daten));
  return DI_OK;
}

HRESULT IDirectInputDevice8::holeGetippterText(std::wstring & text)
{
  text.clear();
  if (mpGeraet->mIstMaus || !mpGeraet->mErworben)
    return DIERR_NOTACQUIRED;
  text = mpGeraet->nimmText();
  return DI_OK;
}

ULONG IDirectInputDevice8::Release()
{
  delete this;
  return 0;
}

HRESULT IDirectInput8A::CreateDevice(const GUID & geraet, IDirectInputDevice8 ** aus, void *)
{
  if (aus == nullptr || !(geraet == GUID_SysMouse || geraet == GUID_SysKeyboard))
    return DIERR_DEVICENOTREG;
  // Events come through SDL's event system, whoever made the window.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0 && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0)
  {
    *aus = nullptr;
    return DIERR_DEVICENOTREG;
  }
  *aus = new IDirectInputDevice8(geraet == GUID_SysMouse);
  return DI_OK;
}

ULONG IDirectInput8A::Release()
{
  delete this;
  return 0;
}

HRESULT DirectInput8Create(HINSTANCE, DWORD version, const GUID & schnittstelle, void ** aus, void *)
{
  if (aus == nullptr || version != DIRECTINPUT_VERSION || !(schnittstelle == IID_IDirectInput8A))
    return DIERR_INVALIDPARAM;
  *aus = new IDirectInput8A();
  return DI_OK;
}
