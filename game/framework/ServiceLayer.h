#pragma once
// Putting a service layer on top of a seam and taking it off again, and the seat of a seam's one
// installed object. A layer (with `previous` and `inChain`) goes on once; while another layer sits
// on it, it stays in the chain where it is (installing it again would make a loop). Taken off, the
// seam gets back the answers below it.
namespace VIrizuzu {

// The seat of a seam that holds one installed object for the whole run (not owned), for its
// Current, Install and IsDefault: the installed object, else the seam's own defaults.
template <class Seam>
struct SeamSeat {
  static Seam*& Installed() {
    static Seam* installed = nullptr;
    return installed;
  }
  static Seam& Current() {
    static Seam defaults;
    Seam* installed = Installed();
    return installed ? *installed : defaults;
  }
};

// Current, Install and IsDefault of a seam with one installed object for the run (not owned): the
// seam's class derives from SeamSlot<itself>. Install(nullptr) puts the defaults back.
template <class Seam>
struct SeamSlot {
  static Seam& Current() { return SeamSeat<Seam>::Current(); }
  static void Install(Seam* seam) { SeamSeat<Seam>::Installed() = seam; }
  static bool IsDefault() { return SeamSeat<Seam>::Installed() == nullptr; }
};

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
