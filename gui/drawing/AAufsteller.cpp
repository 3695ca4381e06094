/*
 * Turns the picture of a billboard, or each frame of its animation, into an owned vertex array and
 * draws the array chosen by the phase. Setting a picture, an animation or a reference point only
 * marks the arrays stale; berechneRahmen rebuilds them later, so until then drawing still uses the
 * old ones. For each frame the rebuild takes the measures from masse, lets the derived kind write
 * positions and texture pixels, and ends with normalisiere. That last step also resets the colour
 * to white, so a colour has to be set again after a rebuild.
 */
#include "gui/drawing/AAufsteller.h"

#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "graphics/CAnimation.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafikObjekt.h"
#include "platform/d3d/IDirect3DDevice8.h"

#include <algorithm>

AAufsteller::~AAufsteller() { loescheArray(); }

// The vertex count comes in as a parameter because a virtual call made while this base is being
// constructed would not reach the derived class that knows it. Picture and animation are shared
// with the source, while the vertex arrays are copied.
AAufsteller::AAufsteller(const AAufsteller & quelle, int anzahlKnoten)
  : IAufsteller(), KSpielAnsichtEngine(quelle), mReferenzPunkt(quelle.mReferenzPunkt), mpGrafik(quelle.mpGrafik),
    mpAnimation(quelle.mpAnimation), mAnimationsPhase(quelle.mAnimationsPhase),
    mKnotenBerechnet(quelle.mKnotenBerechnet)
{
  for (const SKnotenDaten * array : quelle.mKnotenArrays)
  {
    SKnotenDaten * kopie = new SKnotenDaten[static_cast<std::size_t>(anzahlKnoten)];
    std::copy(array, array + anzahlKnoten, kopie);
    mKnotenArrays.push_back(kopie);
  }
}

AAufsteller & AAufsteller::operator=(const AAufsteller & quelle)
{
  // Assigning a billboard to itself must keep its arrays, not free them before copying them.
  if (this == &quelle)
    return *this;
  mKnotenBerechnet = quelle.mKnotenBerechnet;
  mReferenzPunkt = quelle.mReferenzPunkt;
  mpGrafik = quelle.mpGrafik;
  mpAnimation = quelle.mpAnimation;
  mAnimationsPhase = quelle.mAnimationsPhase;
  loescheArray();
  // Here the object is complete, so the virtual call gives the count of its own kind. The source
  // must have at least as many vertices per array, as n records are read from each of its arrays.
  const int n = getAnzahlKnotenProAufsteller();
  for (const SKnotenDaten * array : quelle.mKnotenArrays)
  {
    SKnotenDaten * kopie = new SKnotenDaten[static_cast<std::size_t>(n)];
    std::copy(array, array + n, kopie);
    mKnotenArrays.push_back(kopie);
  }
  return *this;
}

void AAufsteller::loescheArray()
{
  for (SKnotenDaten * array : mKnotenArrays)
    delete[] array;
  // Clearing the list as well keeps the freed pointers from being drawn or deleted again, as the
  // list is refilled after this call in an assignment or a rebuild.
  mKnotenArrays.clear();
}

void AAufsteller::malen(IDirect3DDevice8 * device) const
{
  const SKnotenDaten * array = getArray();
  if (device == nullptr || array == nullptr)
    return;
  // Each vertex after the second adds one triangle to a strip, so 4 vertices give 2 triangles.
  device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, static_cast<std::uint32_t>(getAnzahlKnotenProAufsteller() - 2), array,
                          sizeof(SKnotenDaten));
}

IDirect3DTexture8 * AAufsteller::getTextur()
{
  // The cast gives null for a missing picture as well as for one of another class, so both cases
  // end without a texture.
  const auto * bild = dynamic_cast<const CGrafikObjekt3D *>(getGrafik());
  return bild != nullptr ? bild->getTextur() : nullptr;
}

void AAufsteller::setReferenzPunkt(const CFloatVektor2D & punkt)
{
  mReferenzPunkt = punkt;
  mKnotenBerechnet = false;
}

void AAufsteller::setReferenzPunktGebaeude(int felder)
{
  const IGrafikObjekt * bild = getGrafik();
  const float h = bild != nullptr ? static_cast<float>(bild->getOriginalHoehe()) : 0.0f;
  // Each field takes 44 picture rows off the height: a picture 132 high on 2 fields gives y = 132
  // - 88 = 44. The height is read now, so the picture or animation must be set before this call,
  // and a later change of picture does not adjust the point.
  setReferenzPunkt(CFloatVektor2D(0.0f, h - static_cast<float>(felder) * 44.0f));
}

void AAufsteller::setGrafik(const IGrafikObjekt * grafik)
{
  // While an animation is set, this picture is stored but not shown, since getGrafik and
  // frameGrafik then take theirs from the animation.
  mpGrafik = grafik;
  mKnotenBerechnet = false;
}

void AAufsteller::setAnimation(const CAnimation * animation)
{
  mpAnimation = animation;
  mKnotenBerechnet = false;
}

void AAufsteller::setFarbe(std::uint32_t argb)
{
  const std::size_t index = mAnimationsPhase == -1 ? 0u : static_cast<std::size_t>(mAnimationsPhase);
  if (mAnimationsPhase < -1 || index >= mKnotenArrays.size())
    return;
  // Only this one frame's vertices are coloured; the other arrays keep their colour. A phase
  // without an array was turned away above, which also covers the time before the first
  // computation.
  SKnotenDaten * array = mKnotenArrays[index];
  for (int i = 0; i < getAnzahlKnotenProAufsteller(); ++i)
    array[i].farbe = argb;
}

int AAufsteller::aktuellerIndex() const
{
  // A still picture has a single array, so index 0 holds whatever phase is set. With an animation,
  // phase -1 follows its running step and any other value pins a frame.
  if (mpAnimation == nullptr)
    return 0;
  return mAnimationsPhase == -1 ? mpAnimation->getAktuellerAnimationsSchritt() : mAnimationsPhase;
}

SKnotenDaten * AAufsteller::getArray() const
{
  const int index = aktuellerIndex();
  if (index < 0 || static_cast<std::size_t>(index) >= mKnotenArrays.size())
    return nullptr;
  return mKnotenArrays[static_cast<std::size_t>(index)];
}

const IGrafikObjekt * AAufsteller::getGrafik() const
{
  if (mpAnimation == nullptr)
    return mpGrafik;
  if (mAnimationsPhase == -1)
    return mpAnimation->getGrafikObjekt();
  return frameGrafik(mAnimationsPhase);
}

int AAufsteller::anzahlFrames() const { return mpAnimation != nullptr ? mpAnimation->getLaenge() : 1; }

const IGrafikObjekt * AAufsteller::frameGrafik(int frame) const
{
  if (mpAnimation == nullptr)
    return mpGrafik;
  // The number of arrays follows the animation's length, but the pictures come from its type. A
  // frame beyond the type's pictures gives null, and berechneRahmen then leaves that frame's array
  // zeroed so that the indices still match.
  if (frame < 0 || frame >= mpAnimation->getAnimationsTyp().getAnzahlAnimationen())
    return nullptr;
  return mpAnimation->getAnimationsTyp().getGrafikObjekt(frame);
}

bool AAufsteller::istTexturHalbiert(const IGrafikObjekt & bild)
{
  if (CHelfer::mDetailStufe != 0 && CHelfer::mDetailStufe != 1)
    return false;
  // Example: a picture 256 wide was loaded 128 wide, but its cut-out is still 64 wide like the
  // original one. The result is true, and the cut-out's coordinates must be halved.
  return bild.getBreite() < bild.getOriginalBreite() &&
         bild.getAusschnitt().getBreite() == bild.getOriginalAusschnitt().getBreite();
}

bool AAufsteller::istGanzesBildHalbiert(const IGrafikObjekt & bild)
{
  if (CHelfer::mDetailStufe != 0 && CHelfer::mDetailStufe != 1)
    return false;
  const CRechteck & original = bild.getOriginalAusschnitt();
  // Example: 128 x 64 was loaded for 256 x 128 and both cut-outs cover their whole picture. The
  // cut-out widths then differ, so istTexturHalbiert alone would miss this case.
  return bild.getBreite() < bild.getOriginalBreite() &&
         bild.getAusschnitt() == CRechteck(0, 0, bild.getBreite(), bild.getHoehe()) &&
         original == CRechteck(0, 0, bild.getOriginalBreite(), bild.getOriginalHoehe());
}

AAufsteller::SMasse AAufsteller::masse(const IGrafikObjekt & bild) const
{
  const CRechteck & original = bild.getOriginalAusschnitt();
  // A whole picture loaded from its reduced variant carries a cut-out of the variant's own size:
  // measured in full-size pixels, it is the whole original, and is halved like every other.
  const bool ganzesHalbes = !istTexturHalbiert(bild) && istGanzesBildHalbiert(bild);
  const CRechteck & ausschnitt = ganzesHalbes ? original : bild.getAusschnitt();
  SMasse m{};
  m.rx = mReferenzPunkt.getX();
  m.ry = mReferenzPunkt.getY();
  m.W = static_cast<float>(original.getBreite());
  m.H = static_cast<float>(original.getHoehe());
  m.reduziert = ganzesHalbes || istTexturHalbiert(bild);
  // W and H stay in full-size pixels; only the texture edges are halved. The division is done on
  // integers and drops the remainder: edges 10 and 73 become 5 and 36, while Lvoll keeps the 10.
  const int teiler = m.reduziert ? 2 : 1;
  m.Lvoll = static_cast<float>(ausschnitt.getPositionX());
  m.Tvoll = static_cast<float>(ausschnitt.getPositionY());
  m.L = static_cast<float>(ausschnitt.getPositionX() / teiler);
  m.T = static_cast<float>(ausschnitt.getPositionY() / teiler);
  m.R = static_cast<float>(ausschnitt.getRechts() / teiler);
  m.B = static_cast<float>(ausschnitt.getUnten() / teiler);
  return m;
}

void AAufsteller::normalisiere(SKnotenDaten * array, const IGrafikObjekt & bild, float zVersatz) const
{
  // The kinds write texture coordinates in pixels, and dividing by the texture size brings them to
  // the 0 to 1 scale: pixel 36 in a texture 128 wide becomes 0.28125. This must run just once per
  // array, as a second pass would divide and shift again.
  const CFloatVektor2D textur = bild.getTexturGroesse();
  for (int i = 0; i < getAnzahlKnotenProAufsteller(); ++i)
  {
    array[i].z += zVersatz;
    array[i].tu /= textur.getX();
    array[i].tv /= textur.getY();
    array[i].farbe = 0xFFFFFFFF;
  }
}
