#pragma once

// Starting the program when the user logs in. Both requests may fail (a read-only folder, a
// refusing service); isEnabled then still tells the real state.
class LoginItem {
public:
    virtual ~LoginItem() = default;

    [[nodiscard]] virtual bool isEnabled() const = 0;
    [[nodiscard]] virtual bool registerItem() = 0;
    [[nodiscard]] virtual bool unregisterItem() = 0;
};
