#pragma once
// What the state dump records for the HUD and its meters.
namespace fp::app {

// Safe to call more than once.
void RegisterHudStateWriter();

}  // namespace fp::app
