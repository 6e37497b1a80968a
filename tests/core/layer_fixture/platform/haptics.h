#pragma once
// Fixture of the layer check: free accessors of process-wide platform objects,
// by reference; a constant, a function that takes an argument,
// and a member, which are not accessors.
namespace korvella {
class Haptics {
public:
    void tap();
};
class Camera {};
struct HapticProfile {};
class Device {
public:
    void connect();
    Haptics &haptics();
};
Haptics &appHaptics();
const HapticProfile &defaultHapticProfile();
Haptics &hapticsFor(int motor);
void setAppHaptics(Haptics *haptics);
}  // namespace korvella
