// counter_view_base.h: an integer display presenters hand whole numbers to.
//
// - UpdateValue(value) shows the number; each kind of counter decides how (rolling, at once, as
//   falling text).
// - Prefix and Postfix are designer-set texts around the number; not every kind uses them.
#pragma once

#include "engine/component.h"

#include <string>

namespace Engine {
template <class T> class TypeBuilder;
}

namespace Core::UI::Counters {

class CounterViewBase : public Engine::Behaviour {
    ENG_OBJECT(CounterViewBase, Engine::Behaviour)
public:
    const std::string& GetPrefix() const { return prefix; }
    void SetPrefix(std::string value) { prefix = std::move(value); }
    const std::string& GetPostfix() const { return postfix; }
    void SetPostfix(std::string value) { postfix = std::move(value); }

    /// Shows `value`.
    virtual void UpdateValue(int value) = 0;
    /// Prefix + the value in plain decimal + Postfix.
    std::string PrepareValue(int value) const;

    static void Bind(Engine::TypeBuilder<CounterViewBase>& type);

private:
    std::string prefix;
    std::string postfix;
};

} // namespace Core::UI::Counters
