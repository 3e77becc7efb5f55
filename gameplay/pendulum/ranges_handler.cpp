/*
 * Splits the half-dial among the bands by share and later looks a reading up in the resulting
 * edges. Init fills _fillAmounts index for index with _rangesInfos, and GetValue relies on that
 * pairing.
 */
#include "gameplay/pendulum/ranges_handler.h"

#include "engine/resources/template.h"
#include "engine/scene_object.h"
#include "engine/types/type_registry.h"
#include "gameplay/pendulum/range.h"

namespace Keelhart::Tidewall::Runtime::Pendulum {

void RangesHandler::Init(const std::vector<RangeInfo>& rangesInfos)
{
    _rangesInfos = rangesInfos;
    _fillAmounts.assign(_rangesInfos.size(), 0.0f);
    float sum = 0.0f;
    for (const RangeInfo& info : _rangesInfos)
        sum += info._percent;

    float fillAmount = StartFillAmount;
    for (size_t i = 0; i < _rangesInfos.size(); ++i) {
        ::Engine::SceneObject& copy = ::Engine::Instantiate(_rangeTemplate->GetSceneObject(), &GetTransform());
        copy.SetActive(true);
        // Shares 1 and 3 sum to 4: band 0 gets 0.125 and runs 0.5 to 0.375, band 1 gets 0.375 and
        // runs down to 0.
        float size = _rangesInfos[i]._percent * 0.5f / sum;
        copy.GetComponent<Range>()->Init(fillAmount, size, _rangesInfos[i]);
        // Subtract only after the copy has received its upper edge; what is stored next is the
        // lower one.
        fillAmount -= size;
        _fillAmounts[i] = fillAmount;
    }
}

float RangesHandler::GetValue(float fillAmount) const
{
    if (_rangesInfos.empty()) return 0.0f;
    // Edges fall with i, so the first match is the innermost band reached; an exact edge belongs
    // to the inner band.
    for (size_t i = 0; i < _fillAmounts.size(); ++i)
        if (fillAmount >= _fillAmounts[i]) return _rangesInfos[i]._value;
    return _rangesInfos.back()._value;
}

void RangesHandler::Bind(::Engine::TypeBuilder<RangesHandler>& type)
{
    type.Field("_rangeTemplate", &RangesHandler::_rangeTemplate);
}

} // namespace Keelhart::Tidewall::Runtime::Pendulum
