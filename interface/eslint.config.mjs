// ESLint for the interface's TypeScript and its scripts and tests. The tools live in outils-lint/ (their
// own packages, TypeScript 5 for typescript-eslint); `npm run verifier-style` runs them.
import { createRequire } from "node:module";

const outils = createRequire(new URL("./outils-lint/package.json", import.meta.url));
const { default: js } = await import(outils.resolve("@eslint/js"));
const { default: tseslint } = await import(outils.resolve("typescript-eslint"));

const globalesNavigateur = {
  window: "readonly",
  document: "readonly",
  console: "readonly",
  performance: "readonly",
};

export default tseslint.config(
  { ignores: ["dist/**", "node_modules/**", "outils-lint/**"] },
  js.configs.recommended,
  ...tseslint.configs.recommended,
  {
    files: ["src/**/*.ts"],
    rules: {
      // Lit's properties are declared once with `declare`, assigned in the constructor.
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      eqeqeq: ["error", "always"],
      "no-console": ["error", { allow: ["log", "warn", "error"] }],
      "prefer-const": "error",
      "no-restricted-syntax": [
        "error",
        // The page runs under a strict security policy: no code from text.
        { selector: "CallExpression[callee.name='eval']", message: "eval est interdit par la politique de sécurité." },
        { selector: "NewExpression[callee.name='Function']", message: "new Function est interdit par la politique de sécurité." },
      ],
    },
  },
  {
    files: ["*.mjs", "scripts/**/*.mjs", "tests/**/*.mjs"],
    languageOptions: {
      globals: {
        process: "readonly",
        Buffer: "readonly",
        setTimeout: "readonly",
        clearTimeout: "readonly",
        URL: "readonly",
        // Functions handed to the page are run there.
        ...globalesNavigateur,
        sessionStorage: "readonly",
        localStorage: "readonly",
        indexedDB: "readonly",
        IDBObjectStore: "readonly",
        Storage: "readonly",
        DOMException: "readonly",
        File: "readonly",
        requestAnimationFrame: "readonly",
        fetch: "readonly",
        DOMParser: "readonly",
        TouchEvent: "readonly",
        self: "readonly",
        getComputedStyle: "readonly",
        HTMLElement: "readonly",
        Node: "readonly",
        MouseEvent: "readonly",
        KeyboardEvent: "readonly",
        Event: "readonly",
      },
    },
    rules: {
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_" }],
    },
  },
);
