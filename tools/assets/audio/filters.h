#pragma once
// Filters used by the voices and the effects.

namespace assets::audio {

// Zero-delay-feedback state-variable filter: one structure gives low-, band-
// and high-pass, stays stable under fast cutoff sweeps.
class Svf {
public:
    struct Out {
        float low;
        float band;
        float high;
    };

    Svf() { Set(1000.0, 0.707); }
    Svf(double cutoffHz, double q) { Set(cutoffHz, q); }
    void Set(double cutoffHz, double q);
    Out Process(float x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return {float(v2), float(v1), float(x - k_ * v1 - v2)};
    }
    float Low(float x) { return Process(x).low; }
    float Band(float x) { return Process(x).band; }
    float High(float x) { return Process(x).high; }

private:
    double k_ = 1.0, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// One-pole smoother.
class OnePole {
public:
    explicit OnePole(double cutoffHz = 1000.0) { Set(cutoffHz); }
    void Set(double cutoffHz);
    float Lowpass(float x) {
        state_ += coef_ * (x - state_);
        return float(state_);
    }

private:
    double coef_ = 0;
    double state_ = 0;
};

}  // namespace assets::audio
