// syntax.h: small helpers for optional values ("absent" is a null pointer).
#pragma once

namespace Keelhart::Modules::Extensions::Syntax {

struct SyntaxExtensions {
    /// failValue when self is absent, else function(self).
    template <class T, class F, class R> static R With(T* self, F&& function, R failValue)
    {
        return self == nullptr ? failValue : static_cast<R>(function(*self));
    }
    /// failValue when self is absent or function(self) throws anything, else its result.
    template <class T, class F, class R> static R Try(T* self, F&& function, R failValue)
    {
        if (self == nullptr) return failValue;
        try {
            return static_cast<R>(function(*self));
        } catch (...) {
            return failValue;
        }
    }
};

} // namespace Keelhart::Modules::Extensions::Syntax
