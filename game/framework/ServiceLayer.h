#pragma once
// Putting a service layer on top of a seam and taking it off again. A layer (with `previous` and
// `inChain`) goes on once; while another layer sits on it, it stays in the chain where it is
// (installing it again would make a loop). Taken off, the seam gets back the answers below it.
namespace VIrizuzu {

template <class Seam, class Layer>
void LayerOn(Layer& layer) {
  if (layer.inChain) return;
  layer.previous = Seam::IsDefault() ? nullptr : &Seam::Current();
  Seam::Install(&layer);
  layer.inChain = true;
}

template <class Seam, class Layer>
void LayerOff(Layer& layer) {
  if (!layer.inChain || &Seam::Current() != &layer) return;
  Seam::Install(layer.previous);
  layer.inChain = false;
}

}  // namespace VIrizuzu
